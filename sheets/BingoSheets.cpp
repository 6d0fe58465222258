#include "BingoSheets.h"

#include "CardNumbers.h"
#include "Columns.h"
#include "FinishBeforeQuit.h"
#include "Graphics.h"
#include "Maker.h"
#include "Module1.h"
#include "Services.h"
#include "Text.h"

using namespace SheetLayout;

namespace {

const std::string SheetFont = "Helvetica";
const std::string FreeSquare = "FREE";
const std::string NarrowLetter = "I";
const std::string CardNumberPicture = "########";
const std::string CouldNotPrint = "The bingo sheets could not be printed.\n\n";
static_assert(Cards.size() == CardNumbers::PerSheet);

const ColumnX& columnX(int column, const CardPlace& card) { return ColumnPlaces[column][card.side]; }

}  // namespace

void BingoSheets::PrintBatch(const std::function<std::string()>& keepCardNumbers)
{
    // A batch gives the event loop turns, in which the print command can be
    // chosen again: that starts no second job inside the first.
    if (printing_)
        return;
    printing_ = true;
    struct Done {
        ~Done() { printing_ = false; }
    } done;
    // The caller window closed during the batch ends the program only once
    // the batch has told how it went.
    const fw::FinishBeforeQuit toldFirst;
    if (const std::unique_ptr<fw::Graphics> page = fw::OpenPrinterDialog()) {
        printSheets(*page);
        // The card numbers stay taken, kept before the sheets leave the
        // program and so before anything is told, even when the job fails:
        // a program ended once the file is in place or the job is sent, or a
        // sheet that came out before a failure, must not see them printed
        // again. Numbers kept for a job that then fails are only left unused.
        const std::string notKept = keepCardNumbers ? keepCardNumbers() : std::string();
        const std::string failure = page->EndJob();
        // Ending a large job (sending it to the printer) leaves the event
        // loop no turn: what the user chose meanwhile is handled while the
        // batch still runs, so that a print among it is ignored, not started
        // after this one.
        fw::DoEvents();
        if (!notKept.empty())
            fw::MsgBox(notKept);
        if (!failure.empty())
            fw::MsgBox(CouldNotPrint + failure);
    }
}

void BingoSheets::printSheets(fw::Graphics& page)
{
    // The batch is the one chosen when printing began: a size chosen while it
    // prints is for the next batch. Its card numbers are all taken before the
    // event loop's first turn, so settings written meanwhile (the caller
    // window closing) never offer a number again that this batch prints.
    const int batchSize = Module1::BatchSize;
    BingoSheets sheets(page, Module1::CardNumber);
    // Paper too small for the layout would cut cards off, yet count their
    // card numbers as printed.
    page.FitLayout(Width, Height);
    Module1::CardNumber = CardNumbers::AfterSheets(Module1::CardNumber, batchSize);
    for (int sheet = 1; sheet <= batchSize; ++sheet) {
        if (sheet > 1)
            page.NextPage();
        sheets.drawSheet();
        sheets.turns_.Offer();
    }
}

void BingoSheets::drawSheet()
{
    drawSquares();
    page_.SetTextFont(SheetFont);
    drawLetters();
    drawMakerLines();
    drawCardNumbers();
    fillColumns();
}

void BingoSheets::drawSquares()
{
    for (const CardPlace& card : Cards) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns::Count; ++column) {
                page_.DrawRect(card.firstSquare.x + column * SquarePitch, card.firstSquare.y + row * SquarePitch,
                               SquareSize, SquareSize);
                turns_.Offer();
            }
            turns_.Offer();
        }
    }
}

void BingoSheets::drawLetters()
{
    for (int column = 0; column < Columns::Count; ++column) {
        const std::string letter = Columns::Letter(column);
        const bool narrow = letter == NarrowLetter;
        for (const CardPlace& card : Cards) {
            const ColumnX& x = columnX(column, card);
            write(letter, narrow ? x.letterI : x.letter, card.letterBaseline, LetterText);
        }
    }
}

void BingoSheets::drawMakerLines()
{
    const std::string makerLine = Maker::ShortName + "  " + Maker::WebAddress;
    for (const CardPlace& card : Cards)
        write(makerLine, card.makerLine.x, card.makerLine.y, MakerText);
}

void BingoSheets::drawCardNumbers()
{
    const int first = CardNumbers::FirstOfSheet(nextCard_);
    for (int k = 0; k < CardNumbers::PerSheet; ++k) {
        const CardPlace& card = Cards[k];
        write(fw::Format(static_cast<double>(first) + k, CardNumberPicture), card.cardNumber.x, card.cardNumber.y,
              CardNumberText);
    }
    nextCard_ = first + CardNumbers::PerSheet;
}

void BingoSheets::fillColumns()
{
    std::vector<int> values(Columns::NumbersPerColumn);
    for (int column = 0; column < Columns::Count; ++column)
        for (const Card card : FillOrder[column])
            fillColumn(column, Cards[card], values);
}

void BingoSheets::fillColumn(int column, const CardPlace& card, std::vector<int>& values)
{
    for (int entry = 0; entry < Columns::NumbersPerColumn; ++entry) {
        values[entry] = Columns::FirstNumber(column) + entry;
        turns_.Offer();
    }
    fw::Shuffle(values);
    const ColumnX& x = columnX(column, card);
    for (int row = 0; row < Rows; ++row) {
        if (column == CentreColumn && row == CentreRow) {
            write(FreeSquare, card.free.x, card.free.y, FreeText);
            continue;
        }
        const int number = values[row];
        write(fw::Str(number), number < 10 ? x.oneDigitNumber : x.number, card.firstNumberBaseline + row * SquarePitch,
              NumberText);
    }
}

void BingoSheets::write(const std::string& text, int x, int y, TextStyle style)
{
    page_.SetTextSize(style.size);
    page_.DrawString(text, x, y, style.wrap, false);
}
