#pragma once

#include "PrinterService.h"
#include "RecordingGraphics.h"

#include <QPageLayout>
#include <QPageSize>

#include <deque>
#include <functional>
#include <string>

// Answers the print dialog as a test scripts it: cancels, hands back a
// surface that records the drawing, or the real printer surface set to
// write a PDF file, as the dialog's "Print to File" does.
class ScriptedPrinter final : public fw::PrinterService {
public:
    enum class Answer { Cancel, Record, PdfFile };

    // Margins of the PDF pages in points, left and right, top and bottom,
    // unless a page set-up gives others: drawing starts at (MarginLeft,
    // MarginTop) on the page. Portrait A4 and Letter pages hold every layout
    // of the program within them.
    static constexpr double MarginLeft = 12;
    static constexpr double MarginTop = 24;

    explicit ScriptedPrinter(Answer answer, std::string pdfPath = {})
        : answer_(answer), pdfPath_(std::move(pdfPath))
    {
    }

    std::unique_ptr<fw::Graphics> OpenPrinterDialog() override;

    // A page set-up of the dialog: the paper, its orientation and margins.
    struct PageSetUp {
        QPageSize paper = QPageSize::A4;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QMarginsF margins{MarginLeft, MarginTop, MarginLeft, MarginTop};

        // The page layout the dialog sets on the printer.
        QPageLayout Layout() const;
        // The page as a PDF file has it, in points, and its printable area:
        // the page less the margins, which the printer rounds to whole
        // points.
        QRectF Page() const;
        QRectF Printable() const;
    };

    // The page set-up chosen for a PDF file.
    PageSetUp pageSetUp;

    int dialogs = 0;
    // Runs while the dialog is open, before it is answered.
    std::function<void()> whileOpen;
    // What each recording surface drew, one log a print job.
    std::deque<DrawingLog> jobs;
    // Why each recording job fails at its end; empty for none.
    std::string jobFailure;
    // Runs as each recording job ends.
    std::function<void()> whileEnding;

private:
    Answer answer_;
    std::string pdfPath_;
};
