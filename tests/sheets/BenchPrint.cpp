// Prints a batch of 100 bingo sheets to a PDF file through the real printer
// path and reports how long it took and how large the file is.
#include "BingoSheets.h"
#include "Module1.h"
#include "ScriptedPrinter.h"
#include "Seam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.pdf");
    ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path.toStdString());
    fw::ScopedSeam<fw::PrinterService> seam(printer);
    Module1::Create();
    Module1::SetLetters({"B", "I", "N", "G", "O"});
    Module1::BatchSize = 100;
    Module1::CardNumber = 1;

    QElapsedTimer clock;
    clock.start();
    BingoSheets::PrintBatch();
    const qint64 elapsed = clock.elapsed();

    std::printf("sheets: %d\ncards: %d\ntime: %.3f s\nfile size: %lld bytes (%.0f KB)\n", Module1::BatchSize,
                Module1::CardNumber - 1, elapsed / 1000.0, static_cast<long long>(QFileInfo(path).size()),
                QFileInfo(path).size() / 1024.0);
    return 0;
}
