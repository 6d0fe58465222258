// Prints a batch of bingo sheets (100, or as many as the second argument
// says) to a PDF file through the real printer path and reports how long it
// took, how large the file is and the longest time the event loop waited for
// a turn meanwhile.
#include "BingoSheets.h"
#include "EventDepthApplication.h"
#include "Module1.h"
#include "ScriptedPrinter.h"
#include "Seam.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include <cstdio>

int main(int argc, char** argv)
{
    fw::EventDepthApplication application(argc, argv);
    QTemporaryDir folder;
    // The file is kept where the first argument says, for a look inside.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath("bench.pdf");
    ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path.toStdString());
    fw::ScopedSeam<fw::PrinterService> seam(printer);
    Module1::Create();
    Module1::SetLetters({"B", "I", "N", "G", "O"});
    Module1::BatchSize = argc > 2 ? std::atoi(argv[2]) : 100;
    Module1::CardNumber = 1;

    // A timer due at every turn of the event loop notes the longest wait.
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 longestWait = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestWait = std::max(longestWait, now - lastTurn);
        lastTurn = now;
    });
    turns.start(0);
    clock.start();
    BingoSheets::PrintBatch();
    const qint64 elapsed = clock.nsecsElapsed();
    longestWait = std::max(longestWait, elapsed - lastTurn);

    std::printf("sheets: %d\ncards: %d\ntime: %.3f s\nfile size: %lld bytes (%.0f KB)\n"
                "longest wait for an event-loop turn: %.1f ms\n",
                Module1::BatchSize, Module1::CardNumber - 1, elapsed / 1e9,
                static_cast<long long>(QFileInfo(path).size()), QFileInfo(path).size() / 1024.0, longestWait / 1e6);
    return 0;
}
