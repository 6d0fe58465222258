#include "PdfFile.h"

#include <QPrinter>

namespace fw {

PdfFile::PdfFile(const QPrinter& printer) : printer_(printer), file_(printer.outputFileName())
{
    // Where the folder forbids a file beside the named one but the named
    // file may be written, it is written in place, as before.
    file_.setDirectWriteFallback(true);
}

std::string PdfFile::Open()
{
    if (!file_.open(QIODevice::WriteOnly))
        return failure();
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(printer_.resolution());
    writer_->setPageLayout(printer_.pageLayout());
    writer_->setPdfVersion(printer_.pdfVersion());
    writer_->setTitle(printer_.docName());
    writer_->setCreator(printer_.creator());
    return {};
}

std::string PdfFile::Commit()
{
    if (file_.commit())
        return {};
    return failure();
}

std::string PdfFile::failure() const
{
    return "The file \"" + file_.fileName().toStdString() + "\" could not be written: " +
           file_.errorString().toStdString();
}

}  // namespace fw
