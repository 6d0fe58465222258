#include "BingoSheets.h"
#include "MessageBoxService.h"
#include "Module1.h"
#include "PdfDocument.h"
#include "RecordingMessageBoxes.h"
#include "ScopedFileSizeLimit.h"
#include "ScriptedPrinter.h"
#include "Seam.h"
#include "SheetLayout.h"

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

constexpr double Left = ScriptedPrinter::MarginLeft;
constexpr double Top = ScriptedPrinter::MarginTop;

// Where a sheet stands on a page: shrunk by the scale, its left edge this
// far from the printable area's.
struct Placement {
    double scale = 1;
    double left = 0;
};

// A word printed at a place of the sheet, the sheet placed so: its left
// edge there and its font box around the baseline, the page margins added.
bool printedAt(const std::vector<PdfDocument::Word>& words, const std::string& text, Place place, Placement sheet)
{
    const double x = Left + sheet.left + place.x * sheet.scale;
    const double baseline = Top + place.y * sheet.scale;
    return std::any_of(words.begin(), words.end(), [&](const PdfDocument::Word& word) {
        return word.text == text && std::abs(word.xMin - x) < 0.6 && word.yMin < baseline && baseline < word.yMax;
    });
}

// The texts of a sheet whose first card is numbered first, each at its place.
void expectSheet(const std::vector<PdfDocument::Word>& words, int first, Placement sheet, const std::string& where)
{
    for (int k = 0; k < 4; ++k) {
        const std::string cardNumber = std::to_string(first + k);
        EXPECT_TRUE(printedAt(words, cardNumber, CardNumbers[k], sheet)) << where << " card " << cardNumber;
        EXPECT_TRUE(printedAt(words, "FREE", Frees[k], sheet)) << where << " card " << k;
        EXPECT_TRUE(printedAt(words, "Qerv", MakerLines[k], sheet)) << where << " card " << k;
    }
    for (const auto& [letter, place] : Letters)
        EXPECT_TRUE(printedAt(words, letter, place, sheet)) << where << " " << letter << " at " << place.x;
}

// A batch of sheets printed to a PDF file through the print dialog's
// "Print to File", on the paper chosen in its page set-up.
void printBatch(const std::string& path, int sheets, int firstCard, ScriptedPrinter::PageSetUp pageSetUp = {})
{
    ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path);
    printer.pageSetUp = pageSetUp;
    fw::ScopedSeam<fw::PrinterService> seam(printer);
    Module1::Create();
    Module1::SetLetters({"B", "I", "N", "G", "O"});
    Module1::BatchSize = sheets;
    Module1::CardNumber = firstCard;
    BingoSheets::PrintBatch();
}

TEST(PdfSheets, ABatchOfFivePrintsFivePortraitPagesOfNumberedCards)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("sheets.pdf").toStdString();

    printBatch(path, 5, 101);

    EXPECT_EQ(Module1::CardNumber, 121);
    const PdfDocument pdf(path);
    ASSERT_EQ(pdf.Pages(), 5);
    EXPECT_GT(pdf.PageHeight(), pdf.PageWidth());
    EXPECT_EQ(pdf.Fonts(), std::vector<std::string>{"LiberationSans"});
    for (int page = 1; page <= 5; ++page) {
        const auto words = pdf.Words(page);
        expectSheet(words, 101 + 4 * (page - 1), {}, "page " + std::to_string(page));
        const auto isWebAddress = [](const PdfDocument::Word& word) { return word.text == "www.qerv.com"; };
        EXPECT_EQ(std::count_if(words.begin(), words.end(), isWebAddress), 4) << "page " << page;
    }
}

// A page set-up of the print dialog, and how the sheet stands on it: shrunk
// by the printable area's width or height over the sheet's, where that area
// is the smaller, and then centred across the area.
struct SheetPaper {
    std::string name;
    ScriptedPrinter::PageSetUp pageSetUp;
    Placement sheet;
};

// The sheet on a printable area of this size, too low for it: shrunk by the
// area's height over the sheet's, and centred across the area's width.
Placement shrunkByHeight(double width, double height)
{
    const double scale = height / SheetLayout::Height;
    return {scale, (width - SheetLayout::Width * scale) / 2};
}

TEST(PdfSheets, OnEveryPaperTheWholeSheetPrintsWithinThePrintableAreaShrunkAndCentredOnlyWhereItWouldNotFit)
{
    const SheetPaper papers[] = {
        {"A4", {QPageSize::A4, QPageLayout::Portrait}, {}},
        {"Letter", {QPageSize::Letter, QPageLayout::Portrait}, {}},
        {"A5", {QPageSize::A5, QPageLayout::Portrait}, {(420 - 2 * Left) / SheetLayout::Width, 0}},
        {"A4 landscape", {QPageSize::A4, QPageLayout::Landscape}, shrunkByHeight(842 - 2 * Left, 595 - 2 * Top)},
        {"Letter landscape", {QPageSize::Letter, QPageLayout::Landscape},
         shrunkByHeight(792 - 2 * Left, 612 - 2 * Top)},
        {"A5 landscape", {QPageSize::A5, QPageLayout::Landscape}, shrunkByHeight(595 - 2 * Left, 420 - 2 * Top)},
    };
    for (const SheetPaper& paper : papers) {
        QTemporaryDir folder;
        const std::string path = folder.filePath("sheets.pdf").toStdString();

        printBatch(path, 2, 41, paper.pageSetUp);

        EXPECT_EQ(Module1::CardNumber, 49) << paper.name;
        const PdfDocument pdf(path);
        ASSERT_EQ(pdf.Pages(), 2) << paper.name;
        EXPECT_NEAR(pdf.PageWidth(), paper.pageSetUp.Page().width(), 1) << paper.name;
        EXPECT_NEAR(pdf.PageHeight(), paper.pageSetUp.Page().height(), 1) << paper.name;
        const QRectF printable = paper.pageSetUp.Printable();
        for (int page = 1; page <= 2; ++page) {
            const std::string where = paper.name + " page " + std::to_string(page);
            const auto words = pdf.Words(page);
            expectSheet(words, 41 + 4 * (page - 1), paper.sheet, where);
            for (const PdfDocument::Word& word : words)
                EXPECT_TRUE(word.Within(printable))
                    << where << ": " << word.text << " at " << word.xMin << ", " << word.yMin;
            EXPECT_EQ(pdf.InkOutside(page, printable), 0) << where;
        }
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
