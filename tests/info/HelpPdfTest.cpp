#include "Help.h"
#include "HelpTestSupport.h"
#include "HelpText.h"
#include "PdfDocument.h"
#include "TextArea.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <optional>
#include <set>

namespace {

constexpr double Left = ScriptedPrinter::MarginLeft;
constexpr double Top = ScriptedPrinter::MarginTop;

int wordCount(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::istringstream words(text);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(words), {}));
}

// The help printed to a PDF file through the print dialog's "Print to File".
class HelpPdf : public PrintingHelp {
protected:
    void printToPdf(const std::string& text, const ScriptedPrinter::PageSetUp& pageSetUp = {})
    {
        Help::Instance().TextArea1().SetText(text);
        printer.emplace(ScriptedPrinter::Answer::PdfFile, path);
        printer->pageSetUp = pageSetUp;
        ASSERT_TRUE(print());
    }

    // The words of a page standing on the footer line, left to right; the
    // footer stands on the foot of the help's page, this high.
    std::vector<std::string> footer(int page, double pageHeight = 720) const
    {
        std::vector<PdfDocument::Word> words = pdf.Words(page);
        std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
        std::vector<std::string> found;
        for (const PdfDocument::Word& word : words)
            if (word.yMin < Top + pageHeight && Top + pageHeight < word.yMax)
                found.push_back(word.text);
        return found;
    }

    std::optional<PdfDocument::Word> word(int page, const std::string& text) const
    {
        const std::vector<PdfDocument::Word> words = pdf.Words(page);
        const auto found = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
        return found != words.end() ? std::optional(*found) : std::nullopt;
    }

    QTemporaryDir folder;
    std::string path = folder.filePath("help.pdf").toStdString();
    PdfDocument pdf{path};
};

TEST_F(HelpPdf, TheHelpPrintsOnPagesNumberedOneToNEachStampedWithTheTimeTheCommandStarted)
{
    const std::string text = HelpText::Text() + "\r" + HelpText::Text() + "\r" + HelpText::Text();
    Help::Instance().TextArea1().SetText(text);
    printer.emplace(ScriptedPrinter::Answer::PdfFile, path);
    printer->whileOpen = [this] { clock.Advance(std::chrono::minutes(50)); };
    ASSERT_TRUE(print());
    const int pages = pdf.Pages();
    ASSERT_GE(pages, 3);
    int printedWords = 0;
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(footer(page), (std::vector<std::string>{"page", std::to_string(page), "16:05,", "07.03.26"}));
        // Whole lines within the block: none cut off at its foot, none lost.
        int body = 0;
        for (const PdfDocument::Word& w : pdf.Words(page)) {
            if (w.yMax > Top + 36 + 672 + 0.5)
                continue;
            ++body;
            EXPECT_GE(w.yMin, Top + 36 - 0.5) << w.text << " on page " << page;
        }
        EXPECT_EQ(body + 4, static_cast<int>(pdf.Words(page).size())) << "page " << page;
        printedWords += body;
    }
    EXPECT_EQ(printedWords, wordCount(text));
    const std::optional<PdfDocument::Word> heading = word(1, "Introduction:");
    ASSERT_TRUE(heading);
    EXPECT_NEAR(heading->xMin, Left + 36, 0.5);
    EXPECT_GT(heading->yMin, Top + 36 - 1);
    const std::optional<PdfDocument::Word> number = word(2, "page");
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->xMin, Left + 40, 0.5);
    const std::vector<std::string> fonts = pdf.Fonts();
    EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()),
              (std::set<std::string>{"LiberationMono-Bold", "LiberationSans"}));
}

// A page set-up of the print dialog, and the page the help lays itself out
// on there, from the printable area's top-left corner: the help's own where
// the printable area holds it, else as much of it as the area holds, with
// room under the footer for its descenders.
struct HelpPaper {
    std::string name;
    ScriptedPrinter::PageSetUp pageSetUp;
    double width;
    double height;
};

constexpr double FooterDepth = 3;

TEST_F(HelpPdf, OnEveryPaperTheHelpIsLaidOutWithinThePrintableAreaInItsOwnSize)
{
    const HelpPaper papers[] = {
        {"A4", {QPageSize::A4, QPageLayout::Portrait}, 540, 720},
        {"Letter", {QPageSize::Letter, QPageLayout::Portrait}, 540, 720},
        {"A5", {QPageSize::A5, QPageLayout::Portrait}, 420 - 2 * Left, 595 - 2 * Top - FooterDepth},
        {"A4 landscape", {QPageSize::A4, QPageLayout::Landscape}, 540, 595 - 2 * Top - FooterDepth},
    };
    const std::string text = HelpText::Text();
    std::optional<double> headingHeight;
    for (const HelpPaper& paper : papers) {
        ASSERT_NO_FATAL_FAILURE(printToPdf(text, paper.pageSetUp)) << paper.name;
        const QRectF printable = paper.pageSetUp.Printable();
        // The text 36 points in from the page's left and top, 12 from its
        // right and from the footer's line.
        const QRectF block(Left + 36, Top + 36, paper.width - 48, paper.height - 48);
        int printedWords = 0;
        double right = 0;
        for (int page = 1; page <= pdf.Pages(); ++page) {
            const std::string where = paper.name + " page " + std::to_string(page);
            const std::vector<std::string> footerWords = {"page", std::to_string(page), "16:05,", "07.03.26"};
            EXPECT_EQ(footer(page, paper.height), footerWords) << where;
            for (const PdfDocument::Word& w : pdf.Words(page)) {
                EXPECT_TRUE(w.Within(printable)) << where << ": " << w.text << " at " << w.xMin << ", " << w.yMin;
                if (w.yMax > block.bottom() + 0.5)
                    continue;
                ++printedWords;
                EXPECT_TRUE(w.Within(block)) << where << ": " << w.text << " at " << w.xMin << ", " << w.yMin;
                right = std::max(right, w.xMax);
            }
        }
        EXPECT_EQ(printedWords, wordCount(text)) << paper.name;
        // Laid out to the width: the longest line ends a short word from it.
        EXPECT_GT(right, block.right() - 40) << paper.name;
        // In the text's own size, not shrunk.
        const std::optional<PdfDocument::Word> heading = word(1, "Introduction:");
        ASSERT_TRUE(heading) << paper.name;
        if (!headingHeight)
            headingHeight = heading->yMax - heading->yMin;
        EXPECT_NEAR(heading->yMax - heading->yMin, *headingHeight, 0.1) << paper.name;
    }
}

constexpr double Millimetre = 72 / 25.4;

QMarginsF allRound(double margin) { return QMarginsF(margin, margin, margin, margin); }

// A page set-up of the print dialog by its paper's size in millimetres,
// portrait, with margins of this many points all round.
ScriptedPrinter::PageSetUp paperOfMillimetres(double width, double height, double margin)
{
    return {QPageSize(QSizeF(width, height), QPageSize::Millimeter), QPageLayout::Portrait, allRound(margin)};
}

// The words of each page, placed from the printable area's top-left corner.
std::vector<std::vector<PdfDocument::Word>> wordsFromCorner(const PdfDocument& pdf, const QRectF& printable)
{
    std::vector<std::vector<PdfDocument::Word>> pages;
    for (int page = 1; page <= pdf.Pages(); ++page) {
        pages.push_back(pdf.Words(page));
        for (PdfDocument::Word& w : pages.back()) {
            w.xMin -= printable.left();
            w.xMax -= printable.left();
            w.yMin -= printable.top();
            w.yMax -= printable.top();
        }
    }
    return pages;
}

struct MarginsCase {
    std::string name;
    ScriptedPrinter::PageSetUp pageSetUp;
};

TEST_F(HelpPdf, WhereThePrintableAreaHoldsTheTextTheHelpPrintsTheSameLinesWhateverTheMargins)
{
    const std::string text = HelpText::Text();
    printToPdf(text);
    const std::vector<std::vector<PdfDocument::Word>> usual =
        wordsFromCorner(pdf, ScriptedPrinter::PageSetUp{}.Printable());
    ASSERT_FALSE(usual.empty());
    // The text reaches 36 + 492 points into the printable area; the last
    // case leaves it just that wide.
    const MarginsCase cases[] = {
        {"A4, 10 mm margins", paperOfMillimetres(210, 297, 10 * Millimetre)},
        {"Letter, 10 mm margins", {QPageSize::Letter, QPageLayout::Portrait, allRound(10 * Millimetre)}},
        {"A4, margins leaving the text's width", {QPageSize::A4, QPageLayout::Portrait, QMarginsF(33, 24, 34, 24)}},
    };
    for (const MarginsCase& paper : cases) {
        ASSERT_NO_FATAL_FAILURE(printToPdf(text, paper.pageSetUp)) << paper.name;
        const std::vector<std::vector<PdfDocument::Word>> printed =
            wordsFromCorner(pdf, paper.pageSetUp.Printable());
        ASSERT_EQ(printed.size(), usual.size()) << paper.name;
        for (std::size_t page = 0; page < printed.size(); ++page) {
            const std::string where = paper.name + " page " + std::to_string(page + 1);
            ASSERT_EQ(printed[page].size(), usual[page].size()) << where;
            for (std::size_t n = 0; n < printed[page].size(); ++n) {
                const PdfDocument::Word& w = printed[page][n];
                const PdfDocument::Word& as = usual[page][n];
                EXPECT_EQ(w.text, as.text) << where;
                EXPECT_NEAR(w.xMin, as.xMin, 0.05) << where << ": " << w.text;
                EXPECT_NEAR(w.yMin, as.yMin, 0.05) << where << ": " << w.text;
            }
        }
    }
}

// Takes the words of a page's lowest line, its footer, off the page's
// words, and gives them left to right.
std::vector<std::string> takeLowestLine(std::vector<PdfDocument::Word>& words)
{
    double lowest = 0;
    for (const PdfDocument::Word& w : words)
        lowest = std::max(lowest, w.yMax);
    const auto onLowestLine = [lowest](const PdfDocument::Word& w) { return lowest - w.yMax < (w.yMax - w.yMin) / 2; };
    std::vector<PdfDocument::Word> line;
    std::copy_if(words.begin(), words.end(), std::back_inserter(line), onLowestLine);
    std::erase_if(words, onLowestLine);
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
    std::vector<std::string> texts;
    for (const PdfDocument::Word& w : line)
        texts.push_back(w.text);
    return texts;
}

std::string withoutSpaces(std::string text)
{
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return text;
}

// The characters of the longest line among the words, spaces included: the
// words of a line stand on one baseline.
int longestLine(const std::vector<PdfDocument::Word>& words)
{
    std::map<long, int> lines;
    for (const PdfDocument::Word& w : words) {
        int& length = lines[std::lround(w.yMax * 100)];
        length += static_cast<int>(w.text.size()) + (length > 0);
    }
    int longest = 0;
    for (const auto& [baseline, length] : lines)
        longest = std::max(longest, length);
    return longest;
}

TEST_F(HelpPdf, OnPaperTooSmallForAReadableColumnTheWholeHelpPrintsShrunkWithinThePrintableArea)
{
    const MarginsCase cases[] = {
        {"50 x 50 mm", paperOfMillimetres(50, 50, 12)},
        {"a 62 mm label roll", paperOfMillimetres(62, 100, 3 * Millimetre)},
        {"20 x 20 mm", paperOfMillimetres(20, 20, 2 * Millimetre)},
        {"20 x 20 mm, wide margins", paperOfMillimetres(20, 20, 12)},
    };
    const std::string text = HelpText::Text();
    printToPdf(text);
    const std::optional<PdfDocument::Word> usualHeading = word(1, "Introduction:");
    ASSERT_TRUE(usualHeading);
    for (const MarginsCase& paper : cases) {
        ASSERT_NO_FATAL_FAILURE(printToPdf(text, paper.pageSetUp)) << paper.name;
        const QRectF printable = paper.pageSetUp.Printable();
        std::string body;
        int longest = 0;
        for (int page = 1; page <= pdf.Pages(); ++page) {
            const std::string where = paper.name + " page " + std::to_string(page);
            std::vector<PdfDocument::Word> words = pdf.Words(page);
            for (const PdfDocument::Word& w : words)
                EXPECT_TRUE(w.Within(printable)) << where << ": " << w.text << " at " << w.xMin << ", " << w.yMin;
            const std::vector<std::string> footer = {"page", std::to_string(page), "16:05,", "07.03.26"};
            ASSERT_EQ(takeLowestLine(words), footer) << where;
            for (const PdfDocument::Word& w : words)
                body += w.text;
            longest = std::max(longest, longestLine(words));
        }
        // Every word printed once, none lost off the page.
        EXPECT_EQ(body, withoutSpaces(text)) << paper.name;
        // Shrunk rather than wrapped into a narrow column: one of 25
        // characters, its longest line a space short of it at most.
        const std::optional<PdfDocument::Word> heading = word(1, "Introduction:");
        ASSERT_TRUE(heading) << paper.name;
        EXPECT_LT(heading->yMax - heading->yMin, 0.9 * (usualHeading->yMax - usualHeading->yMin)) << paper.name;
        EXPECT_GE(longest, 24) << paper.name;
    }
}

TEST_F(HelpPdf, TheHeadingsPrintInTheirBlue)
{
    ASSERT_TRUE(printWith(ScriptedPrinter::Answer::PdfFile, path));
    const std::optional<PdfDocument::Word> heading = word(1, "Introduction:");
    ASSERT_TRUE(heading);
    const QImage page = pdf.Render(1, 72);
    int blue = 0;
    for (int x = static_cast<int>(heading->xMin); x < heading->xMax; ++x)
        for (int y = static_cast<int>(heading->yMin); y < heading->yMax; ++y)
            blue += page.pixelColor(x, y).blue() > 200 && page.pixelColor(x, y).red() < 120;
    EXPECT_GT(blue, 10);
}

TEST_F(HelpPdf, AOneBlockTextPrintsOnePageAndAnEmptyOneOnlyTheFirstFooter)
{
    const std::vector<std::string> footerWords = {"page", "1", "16:05,", "07.03.26"};
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Help in one block.", {"Help", "in", "one", "block."}},
        {"", {}},
    };
    for (const auto& [text, words] : cases) {
        printToPdf(text);
        ASSERT_EQ(pdf.Pages(), 1) << text;
        EXPECT_EQ(footer(1), footerWords);
        std::vector<std::string> printed;
        for (const PdfDocument::Word& w : pdf.Words(1))
            printed.push_back(w.text);
        std::vector<std::string> expected = words;
        expected.insert(expected.end(), footerWords.begin(), footerWords.end());
        EXPECT_EQ(printed, expected) << text;
    }
}

TEST_F(HelpPdf, ACancelWritesNoFile)
{
    Help::Instance();
    ASSERT_TRUE(printWith(ScriptedPrinter::Answer::Cancel));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

}  // namespace
