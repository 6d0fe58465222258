#pragma once

#include "Graphics.h"
#include "KeptHeap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace fw {

class PdfFile;

// A page surface over a Qt printer, in points whatever the printer's
// resolution. The job starts with the first drawing, so a surface released
// without drawing prints no blank page; releasing it ends the job. A job
// that could not start draws nothing more.
class PrinterGraphics final : public Graphics {
public:
    PrinterGraphics();
    ~PrinterGraphics() override;

    // The printer, for the print dialog to set up before anything is drawn.
    QPrinter& Printer() const { return *printer_; }

    double PageWidth() const override;
    double PageHeight() const override;
    double RoomRight() const override;
    double RoomBelow() const override;
    void DrawRect(double x, double y, double width, double height) override;
    void DrawString(const std::string& text, double x, double y, double wrapWidth = 0,
                    bool condense = false) override;
    void DrawBlock(const TextBlock& block, double x, double y) override;
    void NextPage() override;
    std::string EndJob() override;

private:
    // A text style of the job, made once however often it is chosen.
    struct Style {
        QFont font;
        QFontMetricsF metrics;
    };
    using StyleKey = std::tuple<std::string, double, bool>;

    // Starts the job on first use, and brings the painter to the surface's
    // scale; whether the painter draws on its page.
    bool drawing();
    // The device the pages go to: a file of the job's own, or the printer.
    QPagedPaintDevice& device() const;
    std::string start();
    bool sendsToPrintServer() const;
    // Why the job failed, with the reason given for it, if any.
    std::string jobFailure(const std::string& reason = {}) const;
    // Sets the surface's scale and layout left on the painter, when they have
    // changed.
    void useScale();
    // Sets the surface's colour on the painter's pen, when it has changed.
    void usePen();
    // Outlines wait to be drawn together, in one path: smaller and faster to
    // print than one path each.
    void drawOutlines();
    // Sets the surface's text style on the painter, when it has changed.
    void useFont();
    void drawLaidOut(const QString& text, double x, double y, double wrapWidth, bool condense);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PdfFile> file_;
    QPainter painter_;
    // Held while the job prints, so its pages reuse the engine's buffers.
    std::optional<KeptHeap> keptHeap_;
    bool started_ = false;
    bool ended_ = false;
    std::string failure_;
    std::map<StyleKey, Style> styles_;
    // The style in use, with its key.
    const std::pair<const StyleKey, Style>* style_ = nullptr;
    // The scale and layout left set on the painter.
    std::optional<std::pair<double, double>> painterPlacement_;
    std::optional<Color> penColor_;
    std::vector<QRectF> outlines_;
};

}  // namespace fw
