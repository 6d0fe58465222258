#include "CallerProgram.h"
#include "FileArrivals.h"
#include "MessageBoxService.h"
#include "PrinterService.h"
#include "PrivatePrintServer.h"
#include "RealPrintDialog.h"
#include "ScopedFileSizeLimit.h"
#include "SmallDisk.h"
#include "SpecialFiles.h"
#include "WriteProtected.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int BatchSize = 20;
constexpr int FirstCardNumber = 501;
constexpr int NextCardNumber = FirstCardNumber + 4 * BatchSize;

// What stands in the way of a batch, or of its saving the card numbers, for
// as long as it is held.
using Obstacles = std::vector<std::shared_ptr<void>>;

// A route a batch can take that fails once it is under way: what stands in
// the way for the batch's lifetime, where the dialog sends it, part of what
// the program says about it, and whether a file the batch was to replace is
// left as it was.
struct FailingRoute {
    const char* name;
    std::function<Obstacles(const QTemporaryDir&)> obstruct;
    std::function<PrintTarget(const QTemporaryDir&)> target;
    const char* told;
    bool keepsTheEarlierFile;
};

QString pdfIn(const QTemporaryDir& folder) { return folder.filePath("sheets.pdf"); }

const QByteArray EarlierSheets = "the sheets printed before";

void writeEarlierFile(const QString& path)
{
    QFile earlier(path);
    EXPECT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(EarlierSheets);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.exists() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The disk fills after the first 32 KiB of any file: the settings file
// still fits, a batch of sheets does not.
std::shared_ptr<void> fullDisk() { return std::make_shared<ScopedFileSizeLimit>(32 * 1024); }

const char* const Queue = "q";

const FailingRoute Routes[] = {
    {"a file on a disk that fills",
     [](const QTemporaryDir& folder) -> Obstacles {
         writeEarlierFile(pdfIn(folder));
         return {fullDisk()};
     },
     [](const QTemporaryDir& folder) { return PrintTarget{{}, pdfIn(folder)}; }, "could not be written whole: ", true},
    {"a file written in place, its folder locked, on a disk that fills",
     [](const QTemporaryDir& folder) -> Obstacles {
         writeEarlierFile(pdfIn(folder));
         return {std::make_shared<WriteProtected>(folder.path().toStdString()), fullDisk()};
     },
     [](const QTemporaryDir& folder) { return PrintTarget{{}, pdfIn(folder)}; }, "could not be written whole: ",
     false},
    {"a queue that refuses the job",
     [](const QTemporaryDir&) -> Obstacles {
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

        friend void PrintTo(const Told& told, std::ostream* out) { *out << told.text; }
    };

    // A fresh program whose settings file asks for batches of BatchSize
    // sheets, the first card numbered FirstCardNumber, unless the settings
    // given name others.
    void startProgram(SettingsFile::Settings settings = SettingsFile::Defaults())
    {
        freshProgram();
        settings.cardNumber = FirstCardNumber;
        settings.batchSize = BatchSize;
        startWith(settings);
    }

    // Prints a batch chosen in the File menu along the route; the caller
    // window is closed during the batch's turns, or else once the box that
    // tells the failure is answered. The program's exit code.
    int printAlong(const FailingRoute& route, bool closeMidBatch)
    {
        startProgram();
        QTemporaryDir folder;
        const Obstacles obstacles = route.obstruct(folder);
        const int exitCode = printTo(route.target(folder), closeMidBatch);
        fileAfter = contentsOf(route.target(folder).file);
        filesAfter = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        return exitCode;
    }

    // Runs the program started, printing a batch chosen in the File menu to
    // the target chosen in the real print dialog; the caller window is closed
    // during the batch's turns (then whenClosed is run), or else once the
    // batch has told how it went. What obstruct gives, once the caller
    // window has read its settings, stands in the way until the program has
    // ended, or until whenClosed drops it. The program's exit code.
    int printTo(const PrintTarget& target, bool closeMidBatch, const std::function<Obstacles()>& obstruct = {})
    {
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
            if (whenClosed)
                whenClosed();
        });
        QTimer answerTheBox;
        answerTheBox.callOnTimeout([&] { answerBoxIfUp(); });
        answerTheBox.start(10);
        QTimer::singleShot(0, [&] {
            caller().Show();
            if (obstruct)
                inTheWay = obstruct();
            AnswerPrintDialog(target);
            if (closeMidBatch)
                closeMidway.start(0);
            clickInMenu("FilePrint");
            if (!closed)
                caller().Close();
        });
        const int exitCode = app->Run();
        inTheWay.clear();
        return exitCode;
    }

    std::vector<Told> told;
    // What the file the batch was to write holds once the program has ended,
    // and the names of the files in its folder then.
    QByteArray fileAfter;
    QStringList filesAfter;
    // What obstruct gave, while it stands in the way.
    Obstacles inTheWay;
    std::function<void()> whenClosed;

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

// Where there is room for the batch, it prints whole and nothing is told.
const FailingRoute Roomy = {
    "a file with room",
    [](const QTemporaryDir& folder) -> Obstacles {
        writeEarlierFile(pdfIn(folder));
        return {};
    },
    [](const QTemporaryDir& folder) { return PrintTarget{{}, pdfIn(folder)}; }, "", false};

// A disk filling as the batch's last bytes are written, where no later
// write can tell why the file could not be written whole, is told with the
// system's own reason, and the earlier file is left as it was.
TEST_F(FailedBatch, ADiskThatFillsAtTheLastWriteIsToldWithTheSystemsReason)
{
    HangGuard guard("a batch on a disk that fills at its last write", 120);
    ASSERT_EQ(printAlong(Roomy, false), 0);
    ASSERT_TRUE(told.empty()) << told[0].text;
    const qint64 batchBytes = fileAfter.size();
    ASSERT_TRUE(fileAfter.startsWith("%PDF-"));
    std::string reason;
    const FailingRoute fillingDisk = {
        "a file on a disk that fills at its last write",
        [&](const QTemporaryDir& folder) -> Obstacles {
            auto disk = std::make_shared<SmallDisk>(folder.path(), pdfIn(folder), EarlierSheets, batchBytes - 1);
            reason = disk->Reason();
            return {disk};
        },
        Roomy.target, "could not be written whole: ", true};
    EXPECT_EQ(printAlong(fillingDisk, false), 0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].text, testing::EndsWith(std::string(fillingDisk.told) + reason));
    EXPECT_TRUE(fileAfter == EarlierSheets) << fileAfter.size() << " bytes: " << fileAfter.left(8).toStdString();
    EXPECT_EQ(filesAfter, QStringList{"sheets.pdf"});
}

QString longNameIn(const QTemporaryDir& folder, const LongName& longName)
{
    return folder.filePath(QString::fromStdString(::longNameIn(folder.path().toStdString(), longName, ".pdf")));
}

// No file beside an earlier file whose name is as long as its folder takes,
// or nearly, can be named by adding to that name: printing over it replaces
// it all the same, and leaves no other file.
TEST_F(FailedBatch, NoneIsToldOverAnEarlierFileWhoseNameIsAsLongAsItsFolderTakes)
{
    for (const LongName& longName : LongNames) {
        HangGuard guard(longName.name, 60);
        const FailingRoute overLongName = {
            longName.name,
            [&](const QTemporaryDir& folder) -> Obstacles {
                writeEarlierFile(longNameIn(folder, longName));
                return {};
            },
            [&](const QTemporaryDir& folder) { return PrintTarget{{}, longNameIn(folder, longName)}; }, "", false};
        EXPECT_EQ(printAlong(overLongName, false), 0) << longName.name;
        EXPECT_EQ(told.size(), 0u) << longName.name << ": " << (told.empty() ? "" : told[0].text);
        EXPECT_TRUE(fileAfter.startsWith("%PDF-")) << longName.name << ": " << fileAfter.left(8).toStdString();
        EXPECT_EQ(filesAfter.size(), 1) << longName.name << ": " << filesAfter.join(", ").toStdString();
    }
}

// Settings that cannot be written once the caller window has read them;
// whether that also stops a batch of sheets from being written.
struct UnsavableSettings {
    const char* name;
    std::function<Obstacles(const PrivatePreferences&)> obstruct;
    bool stopsTheSheets;
};

const UnsavableSettings Unsavable[] = {
    {"a write-protected settings folder",
     [](const PrivatePreferences& preferences) -> Obstacles {
         return {std::make_shared<WriteProtected>(preferences.Folder())};
     },
     false},
    {"a settings file that has become a folder",
     [](const PrivatePreferences& preferences) -> Obstacles {
         const std::string file = preferences.FilePath(SettingsFile::FileName);
         EXPECT_EQ(std::remove(file.c_str()), 0);
         EXPECT_TRUE(QDir().mkdir(QString::fromStdString(file)));
         return {};
     },
     false},
    {"a disk too full for the settings",
     [](const PrivatePreferences&) -> Obstacles { return {std::make_shared<ScopedFileSizeLimit>(16)}; }, true},
};

// The card number that follows a batch, not saved, is told before the
// program ends, whether or not the caller window was closed while the batch
// printed: the close, whose own save failed as well, leaves it to the batch.
TEST_F(FailedBatch, ANextCardNumberThatCannotBeSavedIsToldEvenAfterTheCallerWindowClosed)
{
    const std::string notSaved = "The next card number, " + std::to_string(NextCardNumber) + ", could not be saved";
    for (const UnsavableSettings& settings : Unsavable) {
        for (const bool closeMidBatch : {true, false}) {
            const std::string name = std::string(settings.name) + (closeMidBatch ? ", window closed mid-batch" : "");
            HangGuard guard(name, 60);
            startProgram();
            QTemporaryDir folder;
            EXPECT_EQ(printTo({{}, pdfIn(folder)}, closeMidBatch, [&] { return settings.obstruct(preferences); }), 0)
                << name;
            EXPECT_FALSE(fw::SingleWindow<Window1>::Exists()) << name;
            EXPECT_EQ(told.size(), settings.stopsTheSheets ? 2u : 1u) << name;
            if (told.empty())
                continue;
            EXPECT_THAT(told[0].text, testing::StartsWith(notSaved)) << name;
            EXPECT_THAT(told[0].text, testing::HasSubstr(preferences.FilePath(SettingsFile::FileName))) << name;
            for (const Told& message : told)
                EXPECT_EQ(message.afterTheClose, closeMidBatch) << name << ": " << message.text;
        }
    }
}

// The close could not save the settings, but the batch still printing can:
// the settings file then holds the caller window's settings as they were at
// the close, the card number that follows the batch among them, and nothing
// is told.
TEST_F(FailedBatch, SettingsTheCloseCouldNotSaveAreSavedByTheBatchOnceTheyCanBe)
{
    HangGuard guard("a batch saving what the close could not", 60);
    SettingsFile::Settings settings = {false, 15000, 0, 0, "Red", {"W", "X", "Y", "Z", "Q"}};
    startProgram(settings);
    whenClosed = [this] { inTheWay.clear(); };
    QTemporaryDir folder;
    EXPECT_EQ(printTo({{}, pdfIn(folder)}, true,
                      [this]() -> Obstacles { return {std::make_shared<WriteProtected>(preferences.Folder())}; }),
              0);
    EXPECT_THAT(told, testing::IsEmpty());
    settings.cardNumber = NextCardNumber;
    settings.batchSize = BatchSize;
    EXPECT_EQ(SettingsFile::Lines(savedSettings()), SettingsFile::Lines(settings));
}

// A batch that prints, in the real print dialog.
class PrintedBatch : public FailedBatch {
protected:
    // Prints a batch to the target, which puts its sheets in the folder
    // given: the files that arrived there or beside the settings meanwhile,
    // in order.
    std::vector<std::string> printWatching(const PrintTarget& target, const std::string& sheetsFolder)
    {
        startProgram();
        FileArrivals arrivals({preferences.Folder(), sheetsFolder});
        EXPECT_EQ(printTo(target, false), 0);
        EXPECT_THAT(told, testing::IsEmpty());
        return arrivals.Take();
    }

    // The settings file, saved with the card number that follows the
    // batch, arrived before the sheets, and once more at the close.
    void expectSavedBefore(const std::vector<std::string>& arrived, const std::string& sheets) const
    {
        const std::string settings = preferences.FilePath(SettingsFile::FileName);
        std::vector<std::string> either;
        std::copy_if(arrived.begin(), arrived.end(), std::back_inserter(either),
                     [&](const std::string& path) { return path == settings || path == sheets; });
        EXPECT_THAT(either, testing::ElementsAre(settings, sheets, settings));
        EXPECT_EQ(savedSettings().cardNumber, NextCardNumber);
    }
};

// The card numbers a batch prints are saved before its file takes the
// place of any earlier one: a program ended in between, which leaves the
// sheets printed, leaves their numbers used.
TEST_F(PrintedBatch, SavesItsCardNumbersBeforeItsFileTakesItsPlace)
{
    HangGuard guard("a batch to a file", 60);
    QTemporaryDir folder;
    writeEarlierFile(pdfIn(folder));
    const std::vector<std::string> arrived = printWatching({{}, pdfIn(folder)}, folder.path().toStdString());
    expectSavedBefore(arrived, pdfIn(folder).toStdString());
}

// The same for a job sent to a print queue: the card numbers are saved
// before the print server has the job.
TEST_F(PrintedBatch, SavesItsCardNumbersBeforeItsJobReachesThePrintServer)
{
    HangGuard guard("a batch to a print queue", 120);
    PrivatePrintServer server;
    server.AddQueue(Queue);
    const std::vector<std::string> arrived = printWatching({Queue, {}}, server.DocumentFolder().toStdString());
    const std::vector<PrivatePrintServer::Job> jobs = server.Jobs(Queue);
    ASSERT_EQ(jobs.size(), 1u);
    expectSavedBefore(arrived, jobs[0].document);
}

}  // namespace
