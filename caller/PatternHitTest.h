#pragma once

// Which cell of the 5 by 5 pattern grid a press on the grid's canvas hits.
// The canvas's current size, not the cells' places, decides: with q the
// width / 5 in whole points, x from 1 to q is column 0, q + 1 to 2q column 1,
// and so on; x = 0 and the strip beyond 5q hit nothing. Rows likewise.
namespace PatternHitTest {

inline constexpr int NoCell = -1;

// The cell index (row * 5 + column, rows from the top) hit by a press at
// (x, y) on a canvas of width x height points, or NoCell.
int CellAt(int width, int height, int x, int y);

}  // namespace PatternHitTest
