#include "ScriptedPrinter.h"

#include "PrinterGraphics.h"

#include <QPageLayout>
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
    printer.setPageMargins(QMarginsF(MarginLeft, MarginTop, MarginLeft, MarginTop), QPageLayout::Point);
    return page;
}
