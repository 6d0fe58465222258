#include "CallerProgram.h"

#include "PdfDocument.h"
#include "Text.h"

#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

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

    // The card number the settings file keeps.
    int savedCardNumber()
    {
        const std::string saved = preferences.Contents(SettingsFile::FileName).value_or("");
        std::vector<std::string> lines;
        for (int line = 1; line <= SettingsFile::LineCount; ++line)
            lines.push_back(fw::NthField(saved, "\n", line));
        return SettingsFile::Read(lines).cardNumber;
    }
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

}  // namespace
