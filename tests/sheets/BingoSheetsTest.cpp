#include "App.h"
#include "BingoSheets.h"
#include "CardNumbers.h"
#include "MessageBoxService.h"
#include "Module1.h"
#include "RecordingMessageBoxes.h"
#include "ScriptedPrinter.h"
#include "ScriptedShuffle.h"
#include "Seam.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <set>

namespace {

using Letters = Module1::LetterSet;

// The sheet's layout, in points from the top-left corner of the printable
// area, y the baseline of a text.
enum Card { TL, TR, BL, BR };
constexpr int LeftCards = 0;
constexpr int RightCards = 1;

struct Place {
    double x;
    double y;
};

struct CardCase {
    std::array<double, 5> squareLefts;
    std::array<double, 5> squareTops;
    Place makerLine;
    Place cardNumber;
    Place free;
    double letterBaseline;
    std::array<double, 5> numberBaselines;
    int side;
};

const std::array<CardCase, 4> CardCases = {{
    {{10, 62, 114, 166, 218}, {100, 152, 204, 256, 308}, {20, 55}, {120, 250}, {120, 235}, 90,
     {135, 187, 239, 291, 343}, LeftCards},
    {{308, 360, 412, 464, 516}, {100, 152, 204, 256, 308}, {318, 55}, {418, 250}, {418, 235}, 90,
     {135, 187, 239, 291, 343}, RightCards},
    {{10, 62, 114, 166, 218}, {448, 500, 552, 604, 656}, {20, 403}, {120, 598}, {120, 583}, 438,
     {485, 537, 589, 641, 693}, LeftCards},
    {{308, 360, 412, 464, 516}, {448, 500, 552, 604, 656}, {318, 403}, {418, 598}, {418, 583}, 438,
     {485, 537, 589, 641, 693}, RightCards},
}};

// By column, the x on the left cards (TL, BL) and on the right cards (TR, BR).
struct ColumnCase {
    int low;
    std::array<double, 2> letter;
    std::array<double, 2> letterI;
    std::array<double, 2> number;
};

const std::array<ColumnCase, 5> ColumnCases = {{
    {1, {28, 323}, {33, 328}, {18, 315}},
    {16, {78, 373}, {86, 381}, {70, 368}},
    {31, {130, 426}, {135, 431}, {123, 420}},
    {46, {180, 476}, {187, 483}, {174, 472}},
    {61, {233, 529}, {239, 535}, {226, 524}},
}};
// Numbers 1 to 9 of the first column.
constexpr std::array<double, 2> OneDigitX = {28, 325};

// The cards in the order each column is filled.
const std::array<std::array<Card, 4>, 5> FillOrder = {{
    {TL, TR, BL, BR},
    {TL, BL, TR, BR},
    {TL, TR, BL, BR},
    {TL, TR, BL, BR},
    {TL, TR, BL, BR},
}};

const std::string MakerLine = "Qerv  www.qerv.com";

// The texts of a page in the order they are drawn: 20 letters, 4 maker
// lines, 4 card numbers, then 20 column fills of 5 (the numbers and "FREE").
constexpr int LetterTexts = 0;
constexpr int MakerTexts = 20;
constexpr int CardNumberTexts = 24;
constexpr int NumberTexts = 28;
constexpr int TextsPerSheet = 128;

struct Text {
    std::string text;
    double x;
    double y;
    double size;
    double wrap;

    friend bool operator==(const Text&, const Text&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Text& t)
    {
        return out << '"' << t.text << "\" at " << t.x << ", " << t.y << " size " << t.size << " wrap " << t.wrap;
    }
};

std::vector<Text> textsOf(const std::vector<DrawingCall>& page)
{
    std::vector<Text> texts;
    for (const DrawingCall& call : page)
        if (call.kind == DrawingCall::Kind::String)
            texts.push_back(Text{call.text, call.x, call.y, call.size, call.width});
    return texts;
}

std::vector<Text> slice(const std::vector<Text>& texts, int from, int count)
{
    return std::vector<Text>(texts.begin() + from, texts.begin() + from + count);
}

// The numbers and "FREE" of a sheet in drawing order; offset(fill, row) is
// the number that the fill (0 to 19) puts in the row, less the column's low.
std::vector<Text> expectedNumbers(const std::function<int(int fill, int row)>& offset)
{
    std::vector<Text> texts;
    int fill = 0;
    for (int column = 0; column < 5; ++column) {
        for (const Card card : FillOrder[column]) {
            const CardCase& place = CardCases[card];
            for (int row = 0; row < 5; ++row) {
                if (column == 2 && row == 2) {
                    texts.push_back(Text{"FREE", place.free.x, place.free.y, 14, 100});
                    continue;
                }
                const int number = ColumnCases[column].low + offset(fill, row);
                const auto& x = column == 0 && number < 10 ? OneDigitX : ColumnCases[column].number;
                texts.push_back(Text{std::to_string(number), x[place.side], place.numberBaselines[row], 30, 100});
            }
            ++fill;
        }
    }
    return texts;
}

// Turns each array left by a step more than the one before: fill k starts
// its column at the number 3k further on, so each fill shows where it went.
class TurningShuffle final : public fw::ShuffleService {
public:
    void Shuffle(std::vector<int>& values) override
    {
        std::rotate(values.begin(), values.begin() + (Step * calls_++) % values.size(), values.end());
    }

    static constexpr int Step = 3;

private:
    int calls_ = 0;
};

// Fresh shared state with the letters B I N G O, batches of one sheet from
// card number 1, and a print dialog that records what is drawn.
class Sheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Create();
        Module1::SetLetters({"B", "I", "N", "G", "O"});
        Module1::BatchSize = 1;
        Module1::CardNumber = 1;
    }

    // The last print job.
    const DrawingLog& job() const { return printer.jobs.back(); }

    std::vector<std::vector<DrawingCall>> printPages()
    {
        BingoSheets::PrintBatch();
        return job().Pages();
    }

    std::vector<Text> printOneSheet()
    {
        const auto pages = printPages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? std::vector<Text>() : textsOf(pages.front());
    }

    ScriptedPrinter printer{ScriptedPrinter::Answer::Record};
    fw::ScopedSeam<fw::PrinterService> printerSeam{printer};
};

TEST_F(Sheets, SquaresFrameEveryCardRowByRowInCardOrder)
{
    const auto pages = printPages();
    ASSERT_EQ(pages.size(), 1u);
    std::vector<DrawingCall> squares;
    std::copy_if(pages[0].begin(), pages[0].end(), std::back_inserter(squares),
                 [](const DrawingCall& call) { return call.kind == DrawingCall::Kind::Rect; });
    ASSERT_EQ(squares.size(), 100u);
    auto square = squares.begin();
    for (const CardCase& card : CardCases) {
        for (const double top : card.squareTops) {
            for (const double left : card.squareLefts) {
                EXPECT_EQ(square->x, left) << "top " << top;
                EXPECT_EQ(square->y, top) << "left " << left;
                EXPECT_EQ(square->width, 50);
                EXPECT_EQ(square->height, 50);
                ++square;
            }
        }
    }
}

TEST_F(Sheets, TheSquaresComeFirstThenLettersMakerLinesCardNumbersAndNumbers)
{
    const auto pages = printPages();
    ASSERT_EQ(pages.size(), 1u);
    const auto firstText = std::find_if(pages[0].begin(), pages[0].end(),
                                        [](const DrawingCall& call) { return call.kind == DrawingCall::Kind::String; });
    EXPECT_EQ(firstText - pages[0].begin(), 100);
    const std::vector<Text> texts = textsOf(pages[0]);
    ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
    const auto styles = [&](int from, int count) {
        std::set<std::pair<double, double>> found;
        for (const Text& text : slice(texts, from, count))
            found.insert({text.size, text.wrap});
        return found;
    };
    using Styles = std::set<std::pair<double, double>>;
    EXPECT_EQ(styles(LetterTexts, 20), (Styles{{30, 10}}));
    EXPECT_EQ(styles(MakerTexts, 4), (Styles{{10, 300}}));
    EXPECT_EQ(styles(CardNumberTexts, 4), (Styles{{10, 100}}));
    EXPECT_EQ(styles(NumberTexts, 100), (Styles{{30, 100}, {14, 100}}));
}

TEST_F(Sheets, EveryTextIsPlainBlackHelveticaAndNeverCondensed)
{
    const auto pages = printPages();
    ASSERT_EQ(pages.size(), 1u);
    for (const DrawingCall& call : pages[0]) {
        EXPECT_EQ(call.color, fw::RGB(0, 0, 0));
        EXPECT_FALSE(call.bold);
        if (call.kind == DrawingCall::Kind::String) {
            EXPECT_EQ(call.font, "Helvetica") << call.text;
            EXPECT_FALSE(call.condense) << call.text;
        }
    }
}

struct LetterCase {
    Letters letters;
    // Per column: the letter takes the place of a narrow "I".
    std::array<bool, 5> narrow;
};

TEST_F(Sheets, ColumnLettersStandAboveTheirColumnsAndANarrowIHasItsOwnPlace)
{
    const LetterCase cases[] = {
        {{"B", "I", "N", "G", "O"}, {false, true, false, false, false}},
        {{"B", "J", "N", "G", "O"}, {false, false, false, false, false}},
        {{"I", "I", "I", "I", "I"}, {true, true, true, true, true}},
    };
    for (const LetterCase& letterCase : cases) {
        Module1::SetLetters(letterCase.letters);
        const std::vector<Text> texts = printOneSheet();
        ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
        std::vector<Text> expected;
        for (int column = 0; column < 5; ++column) {
            const ColumnCase& x = ColumnCases[column];
            for (const CardCase& card : CardCases)
                expected.push_back(Text{letterCase.letters[column],
                                        (letterCase.narrow[column] ? x.letterI : x.letter)[card.side],
                                        card.letterBaseline, 30, 10});
        }
        EXPECT_EQ(slice(texts, LetterTexts, 20), expected) << "letters " << letterCase.letters[1];
    }
}

TEST_F(Sheets, EveryCardCarriesTheMakerLineAndItsCardNumber)
{
    Module1::CardNumber = 17;
    const std::vector<Text> texts = printOneSheet();
    ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
    std::vector<Text> makerLines;
    std::vector<Text> cardNumbers;
    for (const CardCase& card : CardCases) {
        makerLines.push_back(Text{MakerLine, card.makerLine.x, card.makerLine.y, 10, 300});
        cardNumbers.push_back(Text{std::to_string(17 + static_cast<int>(cardNumbers.size())), card.cardNumber.x,
                                   card.cardNumber.y, 10, 100});
    }
    EXPECT_EQ(slice(texts, MakerTexts, 4), makerLines);
    EXPECT_EQ(slice(texts, CardNumberTexts, 4), cardNumbers);
}

TEST_F(Sheets, TheIdentityShuffleGivesEveryCardTheFirstNumbersOfEachColumn)
{
    ScriptedShuffle identity;
    fw::ScopedSeam<fw::ShuffleService> shuffle(identity);
    const std::vector<Text> texts = printOneSheet();
    ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
    const std::vector<Text> numbers = slice(texts, NumberTexts, 100);
    EXPECT_EQ(numbers, expectedNumbers([](int, int row) { return row; }));
    const std::array<std::array<std::string, 5>, 5> columns = {{
        {"1", "2", "3", "4", "5"},
        {"16", "17", "18", "19", "20"},
        {"31", "32", "FREE", "34", "35"},
        {"46", "47", "48", "49", "50"},
        {"61", "62", "63", "64", "65"},
    }};
    for (int fill = 0; fill < 20; ++fill)
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(numbers[fill * 5 + row].text, columns[fill / 4][row]) << "fill " << fill << " row " << row;
    EXPECT_EQ(identity.calls, 20);
}

TEST_F(Sheets, ColumnsAreFilledCardByCardWithColumnTwoDownTheLeftCardsFirst)
{
    TurningShuffle turning;
    fw::ScopedSeam<fw::ShuffleService> shuffle(turning);
    const std::vector<Text> texts = printOneSheet();
    ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
    EXPECT_EQ(slice(texts, NumberTexts, 100),
              expectedNumbers([](int fill, int row) { return (row + TurningShuffle::Step * fill) % 15; }));
}

TEST_F(Sheets, FirstColumnNumbersBelowTenStandFurtherRight)
{
    // The first four fills start the first column at 1, 4, 7 and 10.
    TurningShuffle turning;
    fw::ScopedSeam<fw::ShuffleService> shuffle(turning);
    const std::vector<Text> texts = printOneSheet();
    ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
    const std::vector<std::pair<std::string, double>> expected = {
        {"1", 28},  {"2", 28},  {"3", 28},  {"4", 28},  {"5", 28},    // TL
        {"4", 325}, {"5", 325}, {"6", 325}, {"7", 325}, {"8", 325},   // TR
        {"7", 28},  {"8", 28},  {"9", 28},  {"10", 18}, {"11", 18},   // BL
        {"10", 315}, {"11", 315}, {"12", 315}, {"13", 315}, {"14", 315},  // BR
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[NumberTexts + i].text, expected[i].first) << i;
        EXPECT_EQ(texts[NumberTexts + i].x, expected[i].second) << i;
    }
}

TEST_F(Sheets, RandomCardsHoldDistinctNumbersOfTheirColumnsAndAFreeCentre)
{
    Module1::BatchSize = 3;
    const auto pages = printPages();
    ASSERT_EQ(pages.size(), 3u);
    std::set<std::vector<std::string>> differentFills;
    for (const auto& page : pages) {
        const std::vector<Text> texts = textsOf(page);
        ASSERT_EQ(texts.size(), static_cast<size_t>(TextsPerSheet));
        for (int fill = 0; fill < 20; ++fill) {
            const int column = fill / 4;
            std::vector<std::string> drawn;
            std::set<int> numbers;
            for (const Text& text : slice(texts, NumberTexts + fill * 5, 5)) {
                drawn.push_back(text.text);
                if (text.text == "FREE")
                    continue;
                const int number = std::stoi(text.text);
                EXPECT_GE(number, ColumnCases[column].low) << "fill " << fill;
                EXPECT_LE(number, ColumnCases[column].low + 14) << "fill " << fill;
                numbers.insert(number);
            }
            EXPECT_EQ(numbers.size(), column == 2 ? 4u : 5u) << "fill " << fill;
            if (column == 2) {
                EXPECT_EQ(drawn[2], "FREE");
            }
            differentFills.insert(drawn);
        }
    }
    // 60 random fills: equal ones are rare, many equal ones mean no chance.
    EXPECT_GT(differentFills.size(), 50u);
}

struct BatchCase {
    int cardNumber;
    int batchSize;
    std::vector<std::vector<std::string>> cardNumbersByPage;
};

TEST_F(Sheets, CardNumbersRunOnSheetBySheetAndTheNextOneIsKept)
{
    const BatchCase cases[] = {
        {1, 1, {{"1", "2", "3", "4"}}},
        {41, 5,
         {{"41", "42", "43", "44"},
          {"45", "46", "47", "48"},
          {"49", "50", "51", "52"},
          {"53", "54", "55", "56"},
          {"57", "58", "59", "60"}}},
        {0, 1, {{"0", "1", "2", "3"}}},
        {99999998, 1, {{"99999998", "99999999", "100000000", "100000001"}}},
    };
    for (const BatchCase& batch : cases) {
        Module1::CardNumber = batch.cardNumber;
        Module1::BatchSize = batch.batchSize;
        const auto pages = printPages();
        ASSERT_EQ(pages.size(), batch.cardNumbersByPage.size());
        EXPECT_EQ(job().NextPageCalls(), batch.batchSize - 1);
        EXPECT_TRUE(job().released);
        for (size_t page = 0; page < pages.size(); ++page) {
            std::vector<std::string> cardNumbers;
            for (const Text& text : slice(textsOf(pages[page]), CardNumberTexts, 4))
                cardNumbers.push_back(text.text);
            EXPECT_EQ(cardNumbers, batch.cardNumbersByPage[page]) << "page " << page + 1;
        }
        EXPECT_EQ(Module1::CardNumber, batch.cardNumber + 4 * batch.batchSize);
    }
}

TEST_F(Sheets, TheNextBatchGoesOnFromTheCardNumberTheLastOneLeft)
{
    BingoSheets::PrintBatch();
    Module1::BatchSize = 5;
    BingoSheets::PrintBatch();
    EXPECT_EQ(Module1::CardNumber, 25);
    ASSERT_EQ(printer.jobs.size(), 2u);
    const auto pages = printer.jobs[1].Pages();
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(textsOf(pages[0]).at(CardNumberTexts).text, "5");
    EXPECT_EQ(textsOf(pages[4]).at(CardNumberTexts + 3).text, "24");
}

TEST_F(Sheets, ABatchBelowOneDrawsNothingAfterTheDialog)
{
    int dialogs = 0;
    for (const int batchSize : {0, -3}) {
        Module1::BatchSize = batchSize;
        BingoSheets::PrintBatch();
        EXPECT_EQ(printer.dialogs, ++dialogs);
        EXPECT_TRUE(job().calls.empty()) << batchSize;
        EXPECT_TRUE(job().released);
        EXPECT_EQ(Module1::CardNumber, 1);
    }
}

TEST_F(Sheets, CancellingTheDialogPrintsNothingAndSaysNothing)
{
    ScriptedPrinter cancelling(ScriptedPrinter::Answer::Cancel);
    fw::ScopedSeam<fw::PrinterService> seam(cancelling);
    RecordingMessageBoxes boxes;
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam(boxes);
    ScriptedShuffle counting;
    fw::ScopedSeam<fw::ShuffleService> shuffle(counting);
    Module1::BatchSize = 5;
    BingoSheets::PrintBatch();
    EXPECT_EQ(cancelling.dialogs, 1);
    EXPECT_EQ(Module1::CardNumber, 1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(counting.calls, 0);
}

TEST_F(Sheets, AJobThatFailsIsReportedWithItsCauseAndItsCardNumbersStayUsed)
{
    RecordingMessageBoxes boxes;
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam(boxes);
    Module1::BatchSize = 5;
    BingoSheets::PrintBatch();
    EXPECT_TRUE(job().ended);
    EXPECT_TRUE(boxes.shown.empty());
    printer.jobFailure = "The printer \"desk\" did not take the job.";
    BingoSheets::PrintBatch();
    EXPECT_TRUE(job().ended);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The bingo sheets could not be printed.\n\nThe printer \"desk\" did not take the job.");
    EXPECT_EQ(Module1::CardNumber, 41);
}

TEST_F(Sheets, TheEventLoopRunsWhileABatchPrintsAndTheBatchKeepsItsSize)
{
    Module1::BatchSize = 3;
    size_t callsWhenTheTimerFired = 0;
    QTimer::singleShot(0, [&] {
        callsWhenTheTimerFired = printer.jobs.empty() ? 0 : job().calls.size();
        Module1::BatchSize = 1;
    });
    const auto pages = printPages();
    EXPECT_GT(callsWhenTheTimerFired, 0u);
    EXPECT_LT(callsWhenTheTimerFired, 100u);
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(job().NextPageCalls(), 2);
    EXPECT_EQ(Module1::CardNumber, 13);
}

TEST_F(Sheets, TheApplicationPrintsBingoSheets)
{
    int argc = 1;
    char name[] = "vornalee";
    char* argv[] = {name, nullptr};
    App app(argc, argv);
    Module1::BatchSize = 2;
    app.BingoPrint();
    EXPECT_EQ(job().Pages().size(), 2u);
    EXPECT_EQ(Module1::CardNumber, 9);
}

TEST_F(Sheets, APrintAskedForWhileABatchPrintsStartsNoSecondJob)
{
    Module1::BatchSize = 3;
    QTimer::singleShot(0, [] { BingoSheets::PrintBatch(); });
    const auto pages = printPages();
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(Module1::CardNumber, 13);
    BingoSheets::PrintBatch();
    EXPECT_EQ(printer.dialogs, 2);
}

TEST_F(Sheets, TheBatchTakesAllItsCardNumbersBeforeTheEventLoopsFirstTurn)
{
    Module1::BatchSize = 5;
    int numberDuringTheBatch = 0;
    QTimer::singleShot(0, [&] { numberDuringTheBatch = Module1::CardNumber; });
    printPages();
    EXPECT_EQ(numberDuringTheBatch, 21);
    EXPECT_EQ(Module1::CardNumber, 21);
}

TEST_F(Sheets, NearTheLargestIntegerTheCardNumbersStartAgainAtOne)
{
    Module1::CardNumber = CardNumbers::Largest - 5;
    Module1::BatchSize = 2;
    const auto pages = printPages();
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> printed;
    for (const auto& page : pages)
        for (const Text& text : slice(textsOf(page), CardNumberTexts, 4))
            printed.push_back(text.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"2147483642", "2147483643", "2147483644", "2147483645", "1", "2",
                                                 "3", "4"}));
    EXPECT_EQ(Module1::CardNumber, 5);
}

struct NumberingCase {
    int next;
    int sheets;
    int firstOfSheet;
    int after;
};

TEST(CardNumbering, ASheetWhoseNumbersWouldPassTheLargestIntegerStartsAtOne)
{
    constexpr int L = CardNumbers::Largest;
    const NumberingCase cases[] = {
        {1, 1, 1, 5},           {41, 5, 41, 61},      {0, 1, 0, 4},         {-7, 2, -7, 1},
        {L - 8, 2, L - 8, L},   {L - 4, 1, L - 4, L}, {L - 3, 1, 1, 5},     {L, 3, 1, 13},
        {L - 8, 3, L - 8, 5},   {9, 0, 9, 9},         {9, -3, 9, 9},
    };
    for (const NumberingCase& c : cases) {
        EXPECT_EQ(CardNumbers::FirstOfSheet(c.next), c.firstOfSheet) << c.next;
        EXPECT_EQ(CardNumbers::AfterSheets(c.next, c.sheets), c.after) << c.next << " after " << c.sheets;
    }
}

}  // namespace
