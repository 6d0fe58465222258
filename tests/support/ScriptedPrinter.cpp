#include "ScriptedPrinter.h"

#include "PrinterGraphics.h"

#include <QPrinter>

std::unique_ptr<fw::Graphics> ScriptedPrinter::OpenPrinterDialog()
{
    ++dialogs;
    if (whileOpen)
        whileOpen();
    switch (answer_) {
    case Answer::Cancel:
        return nullptr;
    case Answer::Record:
        jobs.emplace_back();
        jobs.back().failure = jobFailure;
        jobs.back().whileEnding = whileEnding;
        return std::make_unique<RecordingGraphics>(jobs.back());
    case Answer::PdfFile:
        break;
    }
    auto page = std::make_unique<fw::PrinterGraphics>();
    QPrinter& printer = page->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdfPath_));
    printer.setPageLayout(pageSetUp.Layout());
    return page;
}

QPageLayout ScriptedPrinter::PageSetUp::Layout() const
{
    return QPageLayout(paper, orientation, margins, QPageLayout::Point);
}

QRectF ScriptedPrinter::PageSetUp::Page() const { return Layout().fullRect(QPageLayout::Point); }

QRectF ScriptedPrinter::PageSetUp::Printable() const { return Layout().paintRectPoints(); }
