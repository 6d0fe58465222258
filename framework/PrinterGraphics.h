#pragma once

#include "Graphics.h"

#include <QPainter>

#include <memory>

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

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool started_ = false;
};

}  // namespace fw
