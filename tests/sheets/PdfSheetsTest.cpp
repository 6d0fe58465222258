#include "BingoSheets.h"
#include "MessageBoxService.h"
#include "Module1.h"
#include "PdfDocument.h"
#include "RecordingMessageBoxes.h"
#include "ScopedFileSizeLimit.h"
#include "ScriptedPrinter.h"
#include "Seam.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where texts stand on every sheet, in points from the printable area:
// (x, baseline) of each card's card number, "FREE" and maker line, and of
// the column letters B I N G O on the top-left and bottom-right cards.
struct Place {
    double x;
    double y;
};

constexpr Place CardNumbers[] = {{120, 250}, {418, 250}, {120, 598}, {418, 598}};
constexpr Place Frees[] = {{120, 235}, {418, 235}, {120, 583}, {418, 583}};
constexpr Place MakerLines[] = {{20, 55}, {318, 55}, {20, 403}, {318, 403}};
const std::pair<std::string, Place> Letters[] = {
    {"B", {28, 90}},   {"I", {86, 90}},   {"N", {130, 90}},  {"G", {180, 90}},  {"O", {233, 90}},
    {"B", {323, 438}}, {"I", {381, 438}}, {"N", {426, 438}}, {"G", {476, 438}}, {"O", {529, 438}},
};

// A word printed at a place: its left edge there and its font box around
// the baseline, the page margins added.
bool printedAt(const std::vector<PdfDocument::Word>& words, const std::string& text, Place place)
{
    const double x = ScriptedPrinter::MarginLeft + place.x;
    const double baseline = ScriptedPrinter::MarginTop + place.y;
    return std::any_of(words.begin(), words.end(), [&](const PdfDocument::Word& word) {
        return word.text == text && std::abs(word.xMin - x) < 0.6 && word.yMin < baseline && baseline < word.yMax;
    });
}

TEST(PdfSheets, ABatchOfFivePrintsFivePortraitPagesOfNumberedCards)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("sheets.pdf").toStdString();
    ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path);
    fw::ScopedSeam<fw::PrinterService> seam(printer);
    Module1::Create();
    Module1::SetLetters({"B", "I", "N", "G", "O"});
    Module1::BatchSize = 5;
    Module1::CardNumber = 101;

    BingoSheets::PrintBatch();

    EXPECT_EQ(Module1::CardNumber, 121);
    const PdfDocument pdf(path);
    ASSERT_EQ(pdf.Pages(), 5);
    EXPECT_GT(pdf.PageHeight(), pdf.PageWidth());
    EXPECT_EQ(pdf.Fonts(), std::vector<std::string>{"LiberationSans"});
    for (int page = 1; page <= 5; ++page) {
        const auto words = pdf.Words(page);
        for (int k = 0; k < 4; ++k) {
            const std::string cardNumber = std::to_string(101 + 4 * (page - 1) + k);
            EXPECT_TRUE(printedAt(words, cardNumber, CardNumbers[k])) << "page " << page << " card " << cardNumber;
            EXPECT_TRUE(printedAt(words, "FREE", Frees[k])) << "page " << page << " card " << k;
            EXPECT_TRUE(printedAt(words, "Qerv", MakerLines[k])) << "page " << page << " card " << k;
        }
        for (const auto& [letter, place] : Letters)
            EXPECT_TRUE(printedAt(words, letter, place)) << "page " << page << " " << letter << " at " << place.x;
        const auto isWebAddress = [](const PdfDocument::Word& word) { return word.text == "www.qerv.com"; };
        EXPECT_EQ(std::count_if(words.begin(), words.end(), isWebAddress), 4) << "page " << page;
    }
}

TEST(PdfSheets, ABatchTheDiskCannotHoldIsReportedLeavesNoTruncatedFileAndKeepsItsCardNumbersUsed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("sheets.pdf");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the sheets printed before");
    earlier.close();
    ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path.toStdString());
    fw::ScopedSeam<fw::PrinterService> seam(printer);
    RecordingMessageBoxes boxes;
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam(boxes);
    Module1::Create();
    Module1::BatchSize = 50;
    Module1::CardNumber = 41;
    {
        const ScopedFileSizeLimit limit(32 * 1024);
        BingoSheets::PrintBatch();
    }
    EXPECT_EQ(Module1::CardNumber, 241);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0].text, testing::StartsWith("The bingo sheets could not be printed.\n\nThe file \"" +
                                                         path.toStdString() + "\" could not be written whole: "));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the sheets printed before");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"sheets.pdf"});
}

}  // namespace
