#include "PatternHitTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using PatternHitTest::CellAt;
using PatternHitTest::NoCell;

// A press position along one side and the row or column it hits (-1: none).
struct Press {
    int at;
    int hits;
};

void expectPresses(int width, int height, const std::vector<Press>& xs, const std::vector<Press>& ys)
{
    for (const Press& x : xs)
        for (const Press& y : ys) {
            const int expected = x.hits < 0 || y.hits < 0 ? NoCell : y.hits * 5 + x.hits;
            EXPECT_EQ(CellAt(width, height, x.at, y.at), expected) << "x " << x.at << ", y " << y.at;
        }
}

TEST(PatternHitTest, PressesOnTheDesignSizeCanvasHitThirtyPointCells)
{
    const std::vector<Press> presses = {{0, -1}, {1, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2},
                                        {150, 4}, {151, -1}, {153, -1}};
    expectPresses(154, 154, presses, presses);
}

TEST(PatternHitTest, ARescaledCanvasHitsCellsOfItsOwnSize)
{
    // 231 wide: cells of 46 with 1 point left over; 308 high: cells of 61 with 3 over.
    expectPresses(231, 308, {{0, -1}, {1, 0}, {46, 0}, {47, 1}, {93, 2}, {184, 3}, {185, 4}, {230, 4}},
                  {{0, -1}, {1, 0}, {61, 0}, {62, 1}, {244, 3}, {245, 4}, {305, 4}, {306, -1}, {307, -1}});
}

// The cell a press hits by the grid's arithmetic: with q = width / 5, x from
// 1 to 5q falls in column (x - 1) / q; likewise for rows.
int expectedCell(int width, int height, int x, int y)
{
    const int q = width / 5;
    const int r = height / 5;
    if (x < 1 || x > 5 * q || y < 1 || y > 5 * r)
        return NoCell;
    return (y - 1) / r * 5 + (x - 1) / q;
}

void expectGridArithmetic(int width, int height)
{
    for (int x = -1; x <= width + 1; ++x)
        for (int y = -1; y <= height + 1; ++y)
            ASSERT_EQ(CellAt(width, height, x, y), expectedCell(width, height, x, y))
                << width << " x " << height << " at " << x << ", " << y;
}

TEST(PatternHitTest, EveryPressOnCanvasesOfManySizesFollowsTheGridArithmetic)
{
    const std::vector<std::pair<int, int>> sizes = {{20, 20}, {24, 21}, {25, 25}, {154, 154},
                                                    {155, 159}, {231, 308}, {308, 231}, {1000, 40}};
    for (const auto& [width, height] : sizes)
        expectGridArithmetic(width, height);
}

TEST(PatternHitTest, ACanvasBelowTwentyPointsStillScansOnlyTheTwentyFiveCells)
{
    // Too small for the window's own grid, which never shrinks below its
    // design size; the scan must still end and hit no cell beyond the grid.
    for (int width = 0; width < 26; ++width)
        for (int height = 0; height < 26; ++height)
            expectGridArithmetic(width, height);
    EXPECT_EQ(CellAt(4, 4, 1, 1), NoCell);
    EXPECT_EQ(CellAt(9, 9, 8, 8), NoCell);
    EXPECT_EQ(CellAt(9, 9, 5, 5), 24);
    EXPECT_EQ(CellAt(-10, -10, 1, 1), NoCell);
}

}  // namespace
