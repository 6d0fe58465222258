#pragma once

#include <array>
#include <string>
#include <vector>

// The named winning patterns of the pattern list, in list order. A grid is
// 25 cells row by row from the top left; true is a black cell.
namespace PatternTable {

inline constexpr int CellCount = 25;
using Grid = std::array<bool, CellCount>;

struct Pattern {
    std::string name;
    Grid grid;
};

const std::vector<Pattern>& Patterns();
// The names, in list order, "(None)" first.
std::vector<std::string> Names();
// The pattern with this name, or null.
const Pattern* Find(const std::string& name);

}  // namespace PatternTable
