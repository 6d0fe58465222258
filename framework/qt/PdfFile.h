#pragma once

#include <QPdfWriter>

#include <memory>
#include <string>

class QPrinter;

namespace fw {

class FileOutput;
class ReplacementFile;

// The "Print to File" of a printer, written whole or not at all: the pages
// go to a new file beside the one named, which takes its place only when
// every byte has been written, so a full disk or a file-size limit leaves no
// truncated file and an earlier file of that name as it was. A symlink stays,
// and the file it points to is replaced; the new file keeps the earlier
// one's permissions, owner and group, and an earlier file the user made
// read-only is not written. Where the folder allows no file
// beside it, the named file is written in place; a failure is told all the
// same, though the file is then left cut short. Only a regular file is ever
// replaced: a device or a FIFO that someone reads is written as it stands,
// and what cannot be written so (a FIFO no one reads, a socket) is told.
class PdfFile {
public:
    // A file for the printer's output file name and page set-up.
    explicit PdfFile(const QPrinter& printer);
    ~PdfFile();

    // The device to draw on once Open has succeeded.
    QPdfWriter& Device() { return *writer_; }
    // Empty when the file could be started; otherwise why not.
    std::string Open();
    // Puts the file in place once its pages are drawn and the device is
    // ended. Empty when it was written whole; otherwise why not.
    std::string Commit();

private:
    int openFile(const std::string& path);
    std::string failure(const std::string& what, int error) const;

    const QPrinter& printer_;
    // The new file that is to take the place of the one named; or, where
    // the pages go straight to the file named, that file open for writing.
    std::unique_ptr<ReplacementFile> replacement_;
    int inPlace_ = -1;
    std::unique_ptr<FileOutput> output_;
    std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace fw
