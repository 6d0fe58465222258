#include "CallerProgram.h"
#include "MessageBoxService.h"
#include "PrinterService.h"
#include "PrivatePrintServer.h"
#include "RealPrintDialog.h"
#include "ScopedFileSizeLimit.h"
#include "SpecialFiles.h"
#include "WriteProtectedFolder.h"

#include <QApplication>
#include <QFile>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int BatchSize = 20;
constexpr int FirstCardNumber = 501;
constexpr int NextCardNumber = FirstCardNumber + 4 * BatchSize;

// A route a batch can take that fails once it is under way: what stands in
// the way for the batch's lifetime, where the dialog sends it, part of what
// the program says about it, and whether a file the batch was to replace is
// left as it was.
struct FailingRoute {
    const char* name;
    std::function<std::vector<std::shared_ptr<void>>(const QTemporaryDir&)> obstruct;
    std::function<PrintTarget(const QTemporaryDir&)> target;
    const char* told;
    bool keepsTheEarlierFile;
};

QString pdfIn(const QTemporaryDir& folder) { return folder.filePath("sheets.pdf"); }

const QByteArray EarlierSheets = "the sheets printed before";

void writeEarlierFile(const QTemporaryDir& folder)
{
    QFile earlier(pdfIn(folder));
    EXPECT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(EarlierSheets);
}

QByteArray earlierFile(const QTemporaryDir& folder)
{
    QFile earlier(pdfIn(folder));
    return earlier.open(QIODevice::ReadOnly) ? earlier.readAll() : QByteArray();
}

// The disk fills after the first 32 KiB of any file: the settings file
// still fits, a batch of sheets does not.
std::shared_ptr<void> fullDisk() { return std::make_shared<ScopedFileSizeLimit>(32 * 1024); }

const char* const Queue = "q";

const FailingRoute Routes[] = {
    {"a file on a disk that fills",
     [](const QTemporaryDir& folder) -> std::vector<std::shared_ptr<void>> {
         writeEarlierFile(folder);
         return {fullDisk()};
     },
     [](const QTemporaryDir& folder) { return PrintTarget{{}, pdfIn(folder)}; }, "could not be written whole: ", true},
    {"a file written in place, its folder locked, on a disk that fills",
     [](const QTemporaryDir& folder) -> std::vector<std::shared_ptr<void>> {
         writeEarlierFile(folder);
         return {std::make_shared<WriteProtectedFolder>(folder.path().toStdString()), fullDisk()};
     },
     [](const QTemporaryDir& folder) { return PrintTarget{{}, pdfIn(folder)}; }, "could not be written whole: ",
     false},
    {"a queue that refuses the job",
     [](const QTemporaryDir&) -> std::vector<std::shared_ptr<void>> {
         auto server = std::make_shared<PrivatePrintServer>();
         server->AddQueue(Queue);
         server->Run("cupsreject", {Queue});
         return {server};
     },
     [](const QTemporaryDir&) { return PrintTarget{Queue, {}}; }, "is not accepting jobs", false},
};

// The real print dialog and message box, as the user meets them.
class FailedBatch : public CallerProgram {
protected:
    // What the message box showed while it was up, and the card number the
    // settings file held then.
    struct Told {
        std::string text;
        int savedCardNumber = 0;
        bool afterTheClose = false;
    };

    // Prints a batch chosen in the File menu along the route; the caller
    // window is closed during the batch's turns, or else once the box that
    // tells the failure is answered. The program's exit code.
    int printAlong(const FailingRoute& route, bool closeMidBatch)
    {
        freshProgram();
        SettingsFile::Settings settings = SettingsFile::Defaults();
        settings.cardNumber = FirstCardNumber;
        settings.batchSize = BatchSize;
        startWith(settings);
        QTemporaryDir folder;
        const std::vector<std::shared_ptr<void>> obstacles = route.obstruct(folder);
        told.clear();
        closed = false;
        QTimer closeMidway;
        closeMidway.callOnTimeout([&] {
            // The card numbers are taken as the batch starts, before its first turn.
            if (Module1::CardNumber == FirstCardNumber || QApplication::activeModalWidget())
                return;
            closeMidway.stop();
            closed = true;
            caller().Close();
        });
        QTimer answerTheBox;
        answerTheBox.callOnTimeout([&] { answerBoxIfUp(); });
        answerTheBox.start(10);
        QTimer::singleShot(0, [&] {
            caller().Show();
            AnswerPrintDialog(route.target(folder));
            if (closeMidBatch)
                closeMidway.start(0);
            clickInMenu("FilePrint");
            if (!closed)
                caller().Close();
        });
        const int exitCode = app->Run();
        fileAfter = earlierFile(folder);
        return exitCode;
    }

    std::vector<Told> told;
    // What the file the batch was to write holds once the program has ended.
    QByteArray fileAfter;

private:
    void answerBoxIfUp()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        told.push_back({box->text().toStdString(), savedSettings().cardNumber, closed});
        QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::Ok)), Qt::LeftButton);
    }

    bool closed = false;
    fw::ScopedSeam<fw::MessageBoxService> realBoxes{fw::MessageBoxService::Real()};
    fw::ScopedSeam<fw::PrinterService> realPrinter{fw::PrinterService::Real()};
};

// A batch that fails is told, whether or not the caller window was closed
// while it printed; the card numbers it used are in the settings file
// before the message comes, so that a program killed while the message is
// up prints none of them again, and the program ends once it is answered.
TEST_F(FailedBatch, IsToldWithItsCardNumbersAlreadySavedEvenAfterTheCallerWindowClosed)
{
    for (const FailingRoute& route : Routes) {
        for (const bool closeMidBatch : {true, false}) {
            const std::string name = std::string(route.name) + (closeMidBatch ? ", window closed mid-batch" : "");
            HangGuard guard(name, 60);
            EXPECT_EQ(printAlong(route, closeMidBatch), 0) << name;
            if (route.keepsTheEarlierFile) {
                EXPECT_TRUE(fileAfter == EarlierSheets)
                    << name << ": " << fileAfter.size() << " bytes: " << fileAfter.left(8).toStdString();
            }
            EXPECT_EQ(told.size(), 1u) << name;
            if (told.size() != 1)
                continue;
            EXPECT_THAT(told[0].text, testing::StartsWith("The bingo sheets could not be printed.\n\n")) << name;
            EXPECT_THAT(told[0].text, testing::HasSubstr(route.told)) << name;
            EXPECT_EQ(told[0].savedCardNumber, NextCardNumber) << name;
            EXPECT_EQ(told[0].afterTheClose, closeMidBatch) << name;
            EXPECT_EQ(savedSettings().cardNumber, NextCardNumber) << name;
            EXPECT_FALSE(fw::SingleWindow<Window1>::Exists()) << name;
        }
    }
}

}  // namespace
