#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <string>
#include <vector>

// A PDF file as poppler's tools (pdfinfo, pdftotext, pdffonts, pdftoppm)
// read it; sizes and places are in points from the top-left page corner.
class PdfDocument {
public:
    struct Word {
        std::string text;
        double xMin;
        double yMin;
        double xMax;
        double yMax;

        // Its box lies within the area, give or take half a point.
        bool Within(const QRectF& area) const;
    };

    explicit PdfDocument(const std::string& path);

    int Pages() const;
    double PageWidth() const;
    double PageHeight() const;
    // The words of a page (from 1), each with the box of its font's height.
    std::vector<Word> Words(int page) const;
    // The base names of the fonts used, such as "LiberationSans".
    std::vector<std::string> Fonts() const;
    // A page (from 1) rendered at the given dots per inch.
    QImage Render(int page, int dotsPerInch) const;
    // The dark dots of a page (from 1) rendered a dot a point that lie
    // outside the area, give or take a point for smoothing.
    int InkOutside(int page, const QRectF& area) const;

private:
    QString run(const QString& program, const QStringList& arguments) const;
    double infoNumber(const QString& pattern) const;

    QString path_;
};
