#pragma once

#include <limits>

// Card numbers: each sheet takes the next four. Where a sheet's numbers or
// the number after them would pass the largest integer, numbering starts
// again at 1, so the numbers never overflow.
namespace CardNumbers {

inline constexpr int PerSheet = 4;
inline constexpr int Largest = std::numeric_limits<int>::max();

// The number of a sheet's first card, when next is the next number.
int FirstOfSheet(int next);
// The next number once that many sheets are printed from next on.
int AfterSheets(int next, int sheets);

}  // namespace CardNumbers
