#pragma once

#include <QPdfWriter>
#include <QSaveFile>

#include <memory>
#include <string>

class QPrinter;

namespace fw {

// The "Print to File" of a printer, written whole or not at all: the pages
// go to a file beside the one named, which takes its place only when every
// byte has been written, so a full disk or a file-size limit leaves no
// truncated file and an earlier file of that name as it was. Where the
// folder allows no file beside it, the named file is written in place; a
// failure is told all the same, though the file is then left cut short.
class PdfFile {
public:
    // A file for the printer's output file name and page set-up.
    explicit PdfFile(const QPrinter& printer);

    // The device to draw on once Open has succeeded.
    QPdfWriter& Device() { return *writer_; }
    // Empty when the file could be started; otherwise why not.
    std::string Open();
    // Puts the file in place once its pages are drawn and the device is
    // ended. Empty when it was written whole; otherwise why not.
    std::string Commit();

private:
    std::string failure(const std::string& what) const;

    const QPrinter& printer_;
    QSaveFile file_;
    std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace fw
