#pragma once

#include "Graphics.h"

#include <QFontMetricsF>
#include <QPainter>

#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace fw {

// A page surface over a Qt printer, in points whatever the printer's
// resolution. The job starts with the first drawing, so a surface released
// without drawing prints no blank page; releasing it ends the job.
class PrinterGraphics final : public Graphics {
public:
    PrinterGraphics();
    ~PrinterGraphics() override;

    // The printer, for the print dialog to set up before anything is drawn.
    QPrinter& Printer() const { return *printer_; }

    void DrawRect(double x, double y, double width, double height) override;
    void DrawString(const std::string& text, double x, double y, double wrapWidth = 0,
                    bool condense = false) override;
    void DrawBlock(const TextBlock& block, double x, double y) override;
    void NextPage() override;

private:
    // The painter of the current page, starting the job on first use.
    QPainter& page();
    // Sets the surface's colour on the painter's pen, when it has changed.
    void usePen(QPainter& painter);
    // Outlines wait to be drawn together, in one path: smaller and faster to
    // print than one path each.
    void drawOutlines();
    // Sets the surface's text style on the painter, when it has changed.
    void useFont(QPainter& painter);
    void drawLaidOut(QPainter& painter, const QString& text, double x, double y, double wrapWidth, bool condense);

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool started_ = false;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    std::vector<QRectF> outlines_;
    std::string fontName_;
    double fontSize_ = -1;
    bool fontBold_ = false;
};

}  // namespace fw
