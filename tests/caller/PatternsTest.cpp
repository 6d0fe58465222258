/*
 * Tests the 5-by-5 pattern grid: 25 Spot shapes filled black or white, set from the pattern list
 * ComboBox1 or toggled by presses on the Cover canvas. Table holds the expected list in list
 * order. rowsOf flattens a pattern and shownGrid reads the window into the same 25 characters, so
 * a grid is checked by comparing two strings. The tests cover picks from the list, typed text,
 * presses on the edges and on a rescaled cover, the move of focus to Dummy, and how a running
 * game, a pause, the last call and ClearGame lock or reset the grid and the list.
 */
#include "CallerWindowTest.h"
#include "Canvas.h"
#include "ComboBox.h"
#include "Rectangle.h"

#include <QPoint>

#include <array>
#include <string>

namespace {

using Patterns = CallerWindowTest;

// Exact colours only; any other fill shows as '?' in shownGrid and so never matches an expected
// grid.
constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color White = fw::RGB(255, 255, 255);

// The patterns as the list offers them: five rows from the top, '#' black.
struct Expected {
    const char* name;
    std::array<const char*, 5> rows;
    // Kept apart from the rows and checked against them by the first test, so a typo in a row
    // string fails there.
    int blackCells;
};

// clang-format off
const Expected Table[] = {
    {"(None)",                {".....", ".....", ".....", ".....", "....."},  0},
    {"Letter C",              {"#####", "#....", "#....", "#....", "#####"}, 13},
    {"Letter E",              {"#####", "#....", "###..", "#....", "#####"}, 15},
    {"Letter F",              {"#####", "#....", "###..", "#....", "#...."}, 11},
    {"Letter L",              {"#....", "#....", "#....", "#....", "#####"},  9},
    {"Letter N",              {"#...#", "##..#", "#.#.#", "#..##", "#...#"}, 13},
    {"Letter O",              {".###.", "#...#", "#...#", "#...#", ".###."}, 12},
    {"Letter T",              {"#####", "..#..", "..#..", "..#..", "..#.."},  9},
    {"Letter U",              {"#...#", "#...#", "#...#", "#...#", "#####"}, 13},
    {"Letter X",              {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"},  9},
    {"Letter Y",              {"#...#", ".#.#.", "..#..", "..#..", "..#.."},  7},
    {"Postage Stamp",         {"##...", "##...", ".....", ".....", "....."},  4},
    {"Double Stamps",         {"##...", "##...", ".....", "...##", "...##"},  8},
    {"Triple Stamps",         {"...##", "...##", ".....", "##.##", "##.##"}, 12},
    {"Clover Leaf",           {"##.##", "##.##", ".....", "##.##", "##.##"}, 16},
    {"Four Corners",          {"#...#", ".....", ".....", ".....", "#...#"},  4},
    {"Inside 4 Corners",      {".....", ".#.#.", ".....", ".#.#.", "....."},  4},
    {"Plus Sign",             {"..#..", "..#..", "#####", "..#..", "..#.."},  9},
    {"Divide Sign",           {".....", "..#..", "#####", "..#..", "....."},  7},
    {"Six-Pack",              {"###..", "###..", ".....", ".....", "....."},  6},
    {"Nine-Pack",             {"###..", "###..", "###..", ".....", "....."},  9},
    {"Inside Diamond",        {".....", "..#..", ".#.#.", "..#..", "....."},  4},
    {"Outside Diamond",       {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."},  8},
    {"Inside Picture Frame",  {".....", ".###.", ".#.#.", ".###.", "....."},  8},
    {"Outside Picture Frame", {"#####", "#...#", "#...#", "#...#", "#####"}, 16},
    {"Open House",            {".####", "#####", "#####", "#####", "#####"}, 24},
    {"Full House",            {"#####", "#####", "#####", "#####", "#####"}, 25},
    {"Mini Full House",       {"#####", "#####", "#####", ".....", "....."}, 15},
    {"Picnic Table",          {"#####", ".#.#.", "..#..", ".#.#.", "#...#"}, 12},
    {"Kite",                  {"##...", "##...", "..#..", "...#.", "....#"},  7},
    {"Railroad Tracks",       {".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#."}, 10},
};
// clang-format on

std::string rowsOf(const Expected& pattern)
{
    // Rows are joined from the top, so character i is row i / 5, column i % 5, the same order as
    // Spot(i).
    std::string grid;
    for (const char* row : pattern.rows)
        grid += row;
    return grid;
}

const Expected& pattern(const std::string& name)
{
    // Exact match on the name; an unknown name throws std::out_of_range, which fails the test
    // calling it.
    for (const Expected& entry : Table)
        if (name == entry.name)
            return entry;
    throw std::out_of_range(name);
}

// The grid as it shows, row by row: '#' black, '.' white, '?' any other colour.
std::string shownGrid(const Window1& w)
{
    std::string grid;
    for (int i = 0; i < 25; ++i) {
        const fw::Color fill = w.Spot(i).FillColor();
        grid += fill == Black ? '#' : fill == White ? '.' : '?';
    }
    return grid;
}

const std::string AllWhite(25, '.');

// Presses the cover at the centre of a cell, for cells of 30 points.
void pressCell(const Window1& w, int cell)
{
    // Cell 7 is column 2, row 1, so its centre is (75, 45); this holds only while the cover keeps
    // its 30-point cells.
    const QPoint centre(cell % 5 * 30 + 15, cell / 5 * 30 + 15);
    QTest::mouseClick(w.Cover().NativeWidget(), Qt::LeftButton, Qt::NoModifier, centre);
}

void pressAt(const Window1& w, int x, int y)
{
    QTest::mouseClick(w.Cover().NativeWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

TEST(PatternGrids, TheTableHoldsThirtyOneNamesWithTheirCounts)
{
    // 31 entries, the same count the list must offer.
    ASSERT_EQ(std::size(Table), 31u);
    for (const Expected& entry : Table) {
        const std::string grid = rowsOf(entry);
        EXPECT_EQ(static_cast<int>(std::count(grid.begin(), grid.end(), '#')), entry.blackCells) << entry.name;
    }
}

TEST_F(Patterns, EveryPatternPickedFromTheListSetsAllTwentyFiveCells)
{
    Window1& w = window();
    ASSERT_EQ(w.ComboBox1().ListCount(), 31);
    // Table order must equal list order, as position indexes both.
    for (int position = 0; position < 31; ++position) {
        const Expected& entry = Table[position];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(w.ComboBox1().List(position), entry.name);
        // Start from the opposite of the pattern, so that every cell must change.
        const std::string grid = rowsOf(entry);
        for (int i = 0; i < 25; ++i)
            w.Spot(i).SetFillColor(grid[i] == '#' ? White : Black);
        // The list opens at index 0, so it is first moved to 1; setting 0 is then a change of
        // selection rather than a repeat of the current one.
        if (position == 0)
            w.ComboBox1().SetListIndex(1);
        w.ComboBox1().SetListIndex(position);
        EXPECT_EQ(shownGrid(w), grid);
        // Each pick moves the focus to Dummy.
        EXPECT_TRUE(w.Dummy().HasFocus());
    }
}

TEST_F(Patterns, TheWindowOpensWithAWhiteGridAndTheListAtNone)
{
    Window1& w = window();
    EXPECT_EQ(shownGrid(w), AllWhite);
    EXPECT_EQ(w.ComboBox1().Text(), "(None)");
    EXPECT_EQ(w.ComboBox1().ListIndex(), 0);
    EXPECT_TRUE(w.ComboBox1().Enabled());
}

TEST_F(Patterns, ClickingACellTwiceRestoresIt)
{
    Window1& w = window();
    // Setting a listed name as text picks that pattern just as choosing it from the list does.
    w.ComboBox1().SetText("Letter X");
    const std::string before = shownGrid(w);
    for (int cell = 0; cell < 25; ++cell) {
        pressCell(w, cell);
        std::string toggled = before;
        // The pressed cell flips between black and white while every other cell stays as it was.
        toggled[cell] = before[cell] == '#' ? '.' : '#';
        EXPECT_EQ(shownGrid(w), toggled) << "cell " << cell;
        pressCell(w, cell);
        EXPECT_EQ(shownGrid(w), before) << "cell " << cell;
    }
}

TEST_F(Patterns, PressesOnTheEdgesAndTheOuterStripChangeNoCell)
{
    Window1& w = window();
    // Column and row 0 and everything past 150 hit no cell on a 150-point grid, whatever the other
    // coordinate.
    for (const QPoint& press : {QPoint(0, 15), QPoint(15, 0), QPoint(151, 15), QPoint(153, 153), QPoint(15, 152)})
        pressAt(w, press.x(), press.y());
    EXPECT_EQ(shownGrid(w), AllWhite);
    // 30, 30 is still cell 0, since a cell covers points 1 to 30; 31, 150 is column 1, row 4, cell
    // 21.
    pressAt(w, 30, 30);
    pressAt(w, 31, 150);
    std::string expected = AllWhite;
    expected[0] = '#';
    expected[21] = '#';
    EXPECT_EQ(shownGrid(w), expected);
}

TEST_F(Patterns, EveryPressOverTheGridReachesTheCover)
{
    // Over the cells and the gaps between them alike.
    Window1& w = window();
    const fw::Canvas& cover = w.Cover();
    // childAt takes the parent's coordinates, so the cover's own offset is added; every third
    // point must find the cover on top.
    QWidget* content = cover.NativeWidget()->parentWidget();
    for (int x = 0; x < cover.Width(); x += 3)
        for (int y = 0; y < cover.Height(); y += 3)
            ASSERT_EQ(content->childAt(cover.Left() + x, cover.Top() + y), cover.NativeWidget()) << x << ", " << y;
}

TEST_F(Patterns, ARescaledCoverHitsCellsOfItsNewSize)
{
    Window1& w = window();
    w.Cover().SetBounds(296, 340, 231, 308);
    // On a 231 by 308 cover cells are 46 by 61: (47, 62) gives column 1, row 1, cell 6; (230, 305)
    // gives cell 24; 306 is beyond 5 × 61 = 305 and hits nothing.
    pressAt(w, 47, 62);    // column 1, row 1
    pressAt(w, 230, 305);  // column 4, row 4
    pressAt(w, 230, 306);  // below the fifth row
    pressAt(w, 15, 15);    // column 0, row 0 on the old and the new size alike
    std::string expected = AllWhite;
    expected[0] = '#';
    expected[6] = '#';
    expected[24] = '#';
    EXPECT_EQ(shownGrid(w), expected);
}

TEST_F(Patterns, PickingAPatternAfterClicksReplacesEveryCell)
{
    Window1& w = window();
    for (int cell : {1, 5, 12, 18, 24})
        pressCell(w, cell);
    ASSERT_NE(shownGrid(w), AllWhite);
    // A pick replaces every cell, including the clicked ones.
    w.ComboBox1().SetText("Letter T");
    EXPECT_EQ(shownGrid(w), rowsOf(pattern("Letter T")));
}

TEST_F(Patterns, TypedTextThatIsNoNameKeepsTheGridButTakesTheFocusAway)
{
    Window1& w = window();
    w.ComboBox1().SetText("Letter T");
    pressCell(w, 0);
    const std::string clicked = shownGrid(w);
    // After each key the text is no listed name, so the grid stays as clicked and the focus still
    // moves to Dummy.
    for (const char* typed : {"s", "x"}) {
        w.ComboBox1().SetFocus();
        ASSERT_FALSE(w.Dummy().HasFocus());
        QTest::keyClicks(w.ComboBox1().NativeWidget(), typed);
        EXPECT_EQ(shownGrid(w), clicked) << typed;
        EXPECT_TRUE(w.Dummy().HasFocus()) << typed;
    }
    EXPECT_EQ(w.ComboBox1().Text(), "Letter Tsx");
    w.ComboBox1().SetFocus();
    // Empty text is no name either and changes no cell.
    w.ComboBox1().SetText("");
    EXPECT_EQ(shownGrid(w), clicked);
    EXPECT_TRUE(w.Dummy().HasFocus());
}

TEST_F(Patterns, NamesMatchOnlyAsListed)
{
    Window1& w = window();
    w.ComboBox1().SetText("Kite");
    const std::string kite = shownGrid(w);
    // Extra, missing or doubled spaces and a plural all fail to match.
    for (const char* text : {"Kite ", " Kite", "Kites", "Full  House"}) {
        w.ComboBox1().SetText(text);
        EXPECT_EQ(shownGrid(w), kite) << '"' << text << '"';
    }
}

TEST_F(Patterns, WhileAGameRunsTheGridAndTheListIgnoreTheUserUntilPause)
{
    Window1& w = window();
    QWidget* list = w.ComboBox1().NativeWidget();
    w.ComboBox1().SetText("Kite");
    const std::string kite = shownGrid(w);
    // While the game runs, presses on the grid and keys in the list change nothing.
    click(w.StartGame());
    pressCell(w, 12);
    pressCell(w, 2);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClicks(list, "x");
    EXPECT_EQ(shownGrid(w), kite);
    EXPECT_EQ(w.ComboBox1().Text(), "Kite");

    // Paused, both take input again; Key_Down moves from Kite, position 29, to Railroad Tracks,
    // position 30, and picks it.
    click(w.PauseContinue());
    pressCell(w, 2);
    std::string expected = kite;
    expected[2] = '#';
    EXPECT_EQ(shownGrid(w), expected);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(w.ComboBox1().Text(), "Railroad Tracks");
    EXPECT_EQ(shownGrid(w), rowsOf(pattern("Railroad Tracks")));

    // Continuing locks both again.
    click(w.PauseContinue());
    pressCell(w, 2);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(shownGrid(w), rowsOf(pattern("Railroad Tracks")));
    EXPECT_EQ(w.ComboBox1().Text(), "Railroad Tracks");
}

TEST_F(Patterns, AfterTheLastCallTheGridStaysAsItWas)
{
    Window1& w = window();
    w.ComboBox1().SetText("Open House");
    click(w.StartGame());
    // Each direct call of the timer's action makes one call, so the game reaches its end without
    // waiting for the timer.
    while (Module1::Plays > 0)
        w.Timer1_Action(w.Timer1());
    pressCell(w, 0);
    // After the last call the list stays disabled and a press changes no cell.
    EXPECT_FALSE(w.ComboBox1().Enabled());
    EXPECT_EQ(shownGrid(w), rowsOf(pattern("Open House")));
}

TEST_F(Patterns, AConfirmedClearGameLeavesTheListAtNoneEnabledAndTheGridWhite)
{
    Window1& w = window();
    click(w.StartGame());
    // The pattern is picked while paused, the only time the list takes it once a game has started.
    click(w.PauseContinue());
    w.ComboBox1().SetText("Clover Leaf");
    click(w.PauseContinue());
    // The focus is put on the list so that the check below shows the reset moving it to Dummy.
    w.ComboBox1().SetFocus();
    // Answer 1 is taken as confirming the ClearGame question, answer 2 below as cancelling it.
    boxes.Answer(1);
    click(w.ClearGame());
    EXPECT_EQ(w.ComboBox1().Text(), "(None)");
    EXPECT_EQ(w.ComboBox1().ListIndex(), 0);
    EXPECT_TRUE(w.ComboBox1().Enabled());
    EXPECT_EQ(shownGrid(w), AllWhite);
    EXPECT_TRUE(w.Dummy().HasFocus());
    // After the reset, presses change cells again.
    pressCell(w, 7);
    EXPECT_EQ(shownGrid(w)[7], '#');
}

TEST_F(Patterns, AConfirmedClearGameWhitensCellsClickedWithoutAPattern)
{
    // The list still reads "(None)", so only the reset itself can clear them.
    Window1& w = window();
    click(w.StartGame());
    click(w.PauseContinue());
    for (int cell : {0, 6, 24})
        pressCell(w, cell);
    ASSERT_NE(shownGrid(w), AllWhite);
    boxes.Answer(1);
    click(w.ClearGame());
    EXPECT_EQ(shownGrid(w), AllWhite);
}

TEST_F(Patterns, ClearGameCancelledKeepsTheGrid)
{
    Window1& w = window();
    w.ComboBox1().SetText("Letter L");
    click(w.StartGame());
    boxes.Answer(2);
    click(w.ClearGame());
    EXPECT_EQ(shownGrid(w), rowsOf(pattern("Letter L")));
    EXPECT_EQ(w.ComboBox1().Text(), "Letter L");
    // A cancelled ClearGame leaves the game running, so the list stays disabled.
    EXPECT_FALSE(w.ComboBox1().Enabled());
}

}  // namespace
