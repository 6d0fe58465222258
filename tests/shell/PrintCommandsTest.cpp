#include "CallerProgram.h"

#include "PdfDocument.h"
#include "ScopedVariable.h"
#include "Text.h"
#include "Timer.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

namespace {

class PrintCommands : public CallerProgram {
protected:
    // The card numbers a print job drew, in order: the texts of size 10
    // made of digits only (the maker lines are the other texts of size 10).
    static std::vector<int> cardNumbers(const DrawingLog& job)
    {
        std::vector<int> numbers;
        for (const DrawingCall& call : job.calls)
            if (call.kind == DrawingCall::Kind::String && call.size == 10 && !call.text.empty()
                && std::all_of(call.text.begin(), call.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                numbers.push_back(std::stoi(call.text));
        return numbers;
    }

    int savedCardNumber() const { return savedSettings().cardNumber; }
};

TEST_F(PrintCommands, FiftySheetsThenPrintPrintsFiftyPagesAndAdvancesTheCardNumberBy200)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("batch.pdf").toStdString();
    ScriptedPrinter toFile(ScriptedPrinter::Answer::PdfFile, path);
    fw::ScopedSeam<fw::PrinterService> seam(toFile);
    caller();
    const int before = Module1::CardNumber;
    choose("PrintBatchSizeBingoSheets4");
    choose("FilePrint");
    EXPECT_EQ(toFile.dialogs, 1);
    EXPECT_EQ(Module1::CardNumber, before + 200);
    EXPECT_EQ(PdfDocument(path).Pages(), 50);
    EXPECT_EQ(savedCardNumber(), before + 200) << "kept at once, so a program killed now prints no card twice";
}

TEST_F(PrintCommands, PrintWithTheDialogCancelledChangesNothing)
{
    ScriptedPrinter cancelling(ScriptedPrinter::Answer::Cancel);
    fw::ScopedSeam<fw::PrinterService> seam(cancelling);
    SettingsFile::Settings settings = SettingsFile::Defaults();
    settings.cardNumber = 321;
    settings.batchSize = 20;
    startWith(settings);
    choose("FilePrint");
    EXPECT_EQ(cancelling.dialogs, 1);
    EXPECT_EQ(Module1::CardNumber, 321);
    EXPECT_EQ(Module1::BatchSize, 20);
    EXPECT_EQ(marked({"PrintBatchSizeBingoSheets3"}), std::vector<std::string>{"PrintBatchSizeBingoSheets3"});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shuffle.calls, 1);  // the caller's own draw order only
}

TEST_F(PrintCommands, ABatchSizeAndAPrintChosenWhileABatchPrintsAreForTheNextPrint)
{
    choose("PrintBatchSizeBingoSheets1");
    QTimer::singleShot(0, [this] {
        choose("PrintBatchSizeBingoSheets");
        choose("FilePrint");
    });
    choose("FilePrint");
    EXPECT_EQ(printer.dialogs, 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].Pages().size(), 5u);
    EXPECT_EQ(Module1::BatchSize, 1);
    EXPECT_EQ(marked({"PrintBatchSizeBingoSheets", "PrintBatchSizeBingoSheets1"}),
              std::vector<std::string>{"PrintBatchSizeBingoSheets"});
    choose("FilePrint");
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1].Pages().size(), 1u);
    EXPECT_EQ(cardNumbers(printer.jobs[1]), (std::vector<int>{21, 22, 23, 24}));
}

// A print chosen while the job is being ended (sent to the printer without
// a turn of the event loop) is ignored as during the batch's turns, before
// any dialog opens, and not handled once the batch has ended.
TEST_F(PrintCommands, APrintChosenWhileTheJobEndsOpensNoSecondDialog)
{
    caller().Show();
    printer.whileEnding = [this] {
        printer.whileEnding = nullptr;
        QTimer::singleShot(0, [this] { clickInMenu("FilePrint"); });
    };
    clickInMenu("FilePrint");
    QTest::qWait(100);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

// The program is running; the user closes the caller window while a batch
// prints, which ends the program once the batch is done.
TEST_F(PrintCommands, ClosingTheCallerWindowMidBatchKeepsEveryPrintedCardNumberUsed)
{
    SettingsFile::Settings settings = SettingsFile::Defaults();
    settings.cardNumber = 1001;
    settings.batchSize = 20;
    startWith(settings);
    std::size_t pagesWhenClosed = 0;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            pagesWhenClosed = printer.jobs.back().NextPageCalls() + 1;
            caller().Close();
        });
        choose("FilePrint");
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_FALSE(fw::SingleWindow<Window1>::Exists());
    EXPECT_LT(pagesWhenClosed, 20u);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const std::vector<int> printed = cardNumbers(printer.jobs[0]);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), 1001);
    EXPECT_EQ(savedCardNumber(), printed.back() + 1);
    EXPECT_GT(savedCardNumber(), *std::max_element(printed.begin(), printed.end()));
}

// The user clicks Print in the File menu while a game runs, and closes the
// caller window while the batch prints: the menu, its item and the window
// stay until the click's handler has returned, the closed window's timer
// makes no call (nor a new caller window), and the program ends as usual.
TEST_F(PrintCommands, TheCallerWindowClosedDuringABatchClickedInTheMenuEndsTheProgramAsUsual)
{
    SettingsFile::Settings settings = SettingsFile::Defaults();
    settings.batchSize = 100;
    startWith(settings);
    caller().Show();
    click(caller().StartGame());
    caller().Timer1().SetPeriod(1);
    QPointer<QWidget> menu;
    std::size_t callsAtClose = 0;
    bool runningAtClose = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            menu = menuOf("FilePrint");
            callsAtClose = speech.spoken.size();
            runningAtClose = caller().Timer1().Mode() == fw::Timer::Multiple;
            caller().Close();
        });
        clickInMenu("FilePrint");
        EXPECT_FALSE(menu.isNull()) << "the menu outlives its click's handler";
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_FALSE(fw::SingleWindow<Window1>::Exists()) << "no caller window made anew";
    EXPECT_TRUE(runningAtClose) << "the game was running";
    EXPECT_EQ(speech.spoken.size(), callsAtClose) << "no call after the close";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].Pages().size(), 100u);
    EXPECT_EQ(savedCardNumber(), 401);
}

// The settings file cannot be written once the caller window has read it:
// a symlink at its path points nowhere, or its folder has gone (a full disk
// fails the same way). The last row leaves no preferences folder.
const std::pair<const char*, void (*)(const PrivatePreferences&)> UnsavableSettings[] = {
    {"dangling symlink",
     [](const PrivatePreferences& preferences) {
         const std::string file = preferences.FilePath(SettingsFile::FileName);
         ASSERT_EQ(std::remove(file.c_str()), 0);
         ASSERT_EQ(::symlink((preferences.Folder() + "/gone/vornalee1.txt").c_str(), file.c_str()), 0);
     }},
    {"folder unusable", [](const PrivatePreferences& preferences) { preferences.MakeUnusable(); }},
};

TEST_F(PrintCommands, ANextCardNumberThatCannotBeSavedAfterABatchIsToldAtOnce)
{
    for (const auto& [what, breakSettings] : UnsavableSettings) {
        freshProgram();
        caller();
        breakSettings(preferences);
        const std::string path = SettingsFile::Location().Path();
        boxes.shown.clear();
        choose("FilePrint");
        ASSERT_EQ(boxes.shown.size(), 1u) << what;
        const std::string& told = boxes.shown[0].text;
        EXPECT_NE(told.find(fw::Str(Module1::CardNumber)), std::string::npos) << what << ": " << told;
        EXPECT_NE(told.find(path), std::string::npos) << what << ": " << told;
    }
}

// The folder's name is no UTF-8 ("café" in Latin-1): the message still reads
// as text, the byte that is no UTF-8 shown as U+FFFD.
TEST_F(PrintCommands, ANextCardNumberThatCannotBeSavedNamesAFolderInLatin1Readably)
{
    caller();
    const std::string named = "caf\xe9-cfg";
    preferences.Write(named, {"a file where the folder should be"});
    const ScopedVariable configHome("XDG_CONFIG_HOME", QByteArray::fromStdString(preferences.FilePath(named)));
    choose("FilePrint");
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string& told = boxes.shown[0].text;
    EXPECT_EQ(QString::fromStdString(told).toStdString(), told) << "the message is UTF-8 throughout";
    EXPECT_NE(told.find(preferences.FilePath("caf\uFFFD-cfg/vornalee1.txt")), std::string::npos) << told;
}

TEST_F(PrintCommands, ASettingsFileThatCannotBeSavedAtTheCloseStillLetsTheProgramEnd)
{
    for (const auto& [what, breakSettings] : UnsavableSettings) {
        freshProgram();
        QTimer::singleShot(0, [&, breakSettings = breakSettings] {
            caller();
            breakSettings(preferences);
            caller().Close();
        });
        EXPECT_EQ(app->Run(), 0) << what;
        EXPECT_TRUE(boxes.shown.empty()) << what;
    }
}

}  // namespace
