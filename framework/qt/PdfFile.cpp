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
        return failure("could not be written");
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
    // The PDF writer never looks at what its writes return, a file written
    // in place counts as committed whatever failed on the way, and a write
    // failing only as the last of the file is flushed would not stop its
    // taking the earlier file's place: the first failed write, up to the
    // flush, is the one to go by. Its reason is read before the writing is
    // cancelled, which puts a reason of its own in its place.
    file_.flush();
    std::string failed;
    if (file_.error() != QFileDevice::NoError) {
        failed = failure("could not be written whole");
        file_.cancelWriting();
    }
    if (!file_.commit() && failed.empty())
        failed = failure("could not be written whole");
    return failed;
}

std::string PdfFile::failure(const std::string& what) const
{
    return "The file \"" + file_.fileName().toStdString() + "\" " + what + ": " + file_.errorString().toStdString();
}

}  // namespace fw
