#include "BingoSheets.h"

#include "Columns.h"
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
constexpr int CardsPerSheet = static_cast<int>(Cards.size());

const ColumnX& columnX(int column, const CardPlace& card) { return ColumnPlaces[column][card.side]; }

}  // namespace

void BingoSheets::PrintBatch()
{
    const std::unique_ptr<fw::Graphics> page = fw::OpenPrinterDialog();
    if (!page)
        return;
    // The batch is the one chosen when printing began: a size chosen while it
    // prints is for the next batch.
    const int batchSize = Module1::BatchSize;
    BingoSheets sheets(*page);
    for (int sheet = 1; sheet <= batchSize; ++sheet) {
        if (sheet > 1)
            page->NextPage();
        sheets.drawSheet();
        fw::DoEvents();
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
                fw::DoEvents();
            }
            fw::DoEvents();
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
    // No turn for the event loop between taking the numbers and advancing
    // the counter: a print started meanwhile must not number cards again.
    for (int k = 0; k < CardsPerSheet; ++k) {
        const CardPlace& card = Cards[k];
        write(fw::Format(static_cast<double>(Module1::CardNumber) + k, CardNumberPicture), card.cardNumber.x,
              card.cardNumber.y, CardNumberText);
    }
    Module1::CardNumber += CardsPerSheet;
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
        fw::DoEvents();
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
