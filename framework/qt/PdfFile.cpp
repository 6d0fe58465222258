#include "PdfFile.h"

#include "FileOutput.h"
#include "ReplacementFile.h"

#include <QFile>
#include <QPrinter>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace fw {
namespace {

// The file itself, to be written as it stands. A FIFO no one reads, or a
// socket, is not waited on but refused (ENXIO); where there is no file yet,
// the folder's refusal to take one is the reason told.
int openInPlace(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

}  // namespace

PdfFile::PdfFile(const QPrinter& printer) : printer_(printer) {}

PdfFile::~PdfFile()
{
    if (inPlace_ >= 0)
        ::close(inPlace_);
}

std::string PdfFile::Open()
{
    if (const int error = openFile(QFile::encodeName(printer_.outputFileName()).toStdString()))
        return failure("could not be written", error);
    output_ = std::make_unique<FileOutput>(replacement_ ? replacement_->Handle() : inPlace_);
    writer_ = std::make_unique<QPdfWriter>(output_.get());
    writer_->setResolution(printer_.resolution());
    writer_->setPageLayout(printer_.pageLayout());
    writer_->setPdfVersion(printer_.pdfVersion());
    writer_->setTitle(printer_.docName());
    writer_->setCreator(printer_.creator());
    return {};
}

// A new file to replace a regular file or none, or, where the folder takes
// no new file but lets its files be written, the regular file itself;
// anything else is written as it stands. The errno of why none can be
// written; 0 once one is open.
int PdfFile::openFile(const std::string& path)
{
    if (ReplacementFile::Replaceable(path)) {
        replacement_ = std::make_unique<ReplacementFile>(path);
        if (replacement_->Error() != EACCES)
            return replacement_->Error();
        replacement_.reset();
    }
    inPlace_ = openInPlace(path);
    return inPlace_ < 0 ? errno : 0;
}

std::string PdfFile::Commit()
{
    // The PDF writer never looks at what its writes return: the first that
    // failed, up to the last, is the one to go by.
    int failed = output_->Finish();
    if (replacement_ && !failed && !replacement_->Commit())
        failed = replacement_->Error();
    if (inPlace_ >= 0 && ::close(std::exchange(inPlace_, -1)) != 0 && !failed)
        failed = errno;
    replacement_.reset();
    return failed ? failure("could not be written whole", failed) : std::string();
}

std::string PdfFile::failure(const std::string& what, int error) const
{
    return "The file \"" + printer_.outputFileName().toStdString() + "\" " + what + ": "
           + std::generic_category().message(error);
}

}  // namespace fw
