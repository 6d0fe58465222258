#include "PdfDocument.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

bool PdfDocument::Word::Within(const QRectF& area) const
{
    return area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax)));
}

PdfDocument::PdfDocument(const std::string& path) : path_(QString::fromStdString(path)) {}

QString PdfDocument::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

double PdfDocument::infoNumber(const QString& pattern) const
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(run("pdfinfo", {path_}));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

int PdfDocument::Pages() const { return static_cast<int>(infoNumber(R"(Pages:\s+(\d+))")); }

double PdfDocument::PageWidth() const { return infoNumber(R"(Page size:\s+([\d.]+) x)"); }

double PdfDocument::PageHeight() const { return infoNumber(R"(Page size:\s+[\d.]+ x ([\d.]+))"); }

std::vector<PdfDocument::Word> PdfDocument::Words(int page) const
{
    const QString number = QString::number(page);
    const QString html = run("pdftotext", {"-bbox", "-f", number, "-l", number, path_, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        QString text = match.captured(5);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        words.push_back(Word{text.toStdString(), match.captured(1).toDouble(), match.captured(2).toDouble(),
                             match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

std::vector<std::string> PdfDocument::Fonts() const
{
    // Lines after the two heading lines begin with the name; an embedded
    // subset carries a prefix such as "ABCDEF+".
    const QStringList lines = run("pdffonts", {path_}).split('\n', Qt::SkipEmptyParts);
    std::vector<std::string> fonts;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        QString name = lines[i].section(' ', 0, 0);
        fonts.push_back(name.mid(name.indexOf('+') + 1).toStdString());
    }
    return fonts;
}

QImage PdfDocument::Render(int page, int dotsPerInch) const
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    run("pdftoppm", {"-r", QString::number(dotsPerInch), "-f", QString::number(page), "-l", QString::number(page),
                     "-singlefile", path_, prefix});
    return QImage(prefix + ".ppm");
}

int PdfDocument::InkOutside(int page, const QRectF& area) const
{
    const QImage image = Render(page, 72);
    const QRectF allowed = area.adjusted(-1, -1, 1, 1);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            outside += qGray(image.pixel(x, y)) < 128 && !allowed.contains(QRectF(x, y, 1, 1));
    return outside;
}
