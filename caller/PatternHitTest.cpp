#include "PatternHitTest.h"

#include "Text.h"

namespace PatternHitTest {
namespace {

constexpr int GridSide = 5;

}  // namespace

int CellAt(int width, int height, int x, int y)
{
    const int cellHeight = fw::Int(height * 0.2 + 1.0);
    const int cellWidth = fw::Int(width * 0.2 + 1.0);
    // From 20 points on the offsets visit exactly five rows and columns by
    // themselves; the count keeps a smaller canvas (where the offsets would
    // run past the grid, or stand still below 5 points) to the 25 cells.
    int row = 0;
    for (int top = 0; top <= height * 0.8 && row < GridSide; top = fw::Int(top + height * 0.2), ++row) {
        int column = 0;
        for (int left = 0; left <= width * 0.8 && column < GridSide; left = fw::Int(left + width * 0.2), ++column)
            if (left < x && x < left + cellWidth && top < y && y < top + cellHeight)
                return row * GridSide + column;
    }
    return NoCell;
}

}  // namespace PatternHitTest
