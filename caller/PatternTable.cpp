#include "PatternTable.h"

namespace PatternTable {
namespace {

struct Row {
    const char* name;
    const char* rows;  // five rows of five, '#' black and '.' white
};

constexpr Row Table[] = {
    {"(None)", "..... ..... ..... ..... ....."},
    {"Letter C", "##### #.... #.... #.... #####"},
    {"Letter E", "##### #.... ###.. #.... #####"},
    {"Letter F", "##### #.... ###.. #.... #...."},
    {"Letter L", "#.... #.... #.... #.... #####"},
    {"Letter N", "#...# ##..# #.#.# #..## #...#"},
    {"Letter O", ".###. #...# #...# #...# .###."},
    {"Letter T", "##### ..#.. ..#.. ..#.. ..#.."},
    {"Letter U", "#...# #...# #...# #...# #####"},
    {"Letter X", "#...# .#.#. ..#.. .#.#. #...#"},
    {"Letter Y", "#...# .#.#. ..#.. ..#.. ..#.."},
    {"Postage Stamp", "##... ##... ..... ..... ....."},
    {"Double Stamps", "##... ##... ..... ...## ...##"},
    {"Triple Stamps", "...## ...## ..... ##.## ##.##"},
    {"Clover Leaf", "##.## ##.## ..... ##.## ##.##"},
    {"Four Corners", "#...# ..... ..... ..... #...#"},
    {"Inside 4 Corners", "..... .#.#. ..... .#.#. ....."},
    {"Plus Sign", "..#.. ..#.. ##### ..#.. ..#.."},
    {"Divide Sign", "..... ..#.. ##### ..#.. ....."},
    {"Six-Pack", "###.. ###.. ..... ..... ....."},
    {"Nine-Pack", "###.. ###.. ###.. ..... ....."},
    {"Inside Diamond", "..... ..#.. .#.#. ..#.. ....."},
    {"Outside Diamond", "..#.. .#.#. #...# .#.#. ..#.."},
    {"Inside Picture Frame", "..... .###. .#.#. .###. ....."},
    {"Outside Picture Frame", "##### #...# #...# #...# #####"},
    {"Open House", ".#### ##### ##### ##### #####"},
    {"Full House", "##### ##### ##### ##### #####"},
    {"Mini Full House", "##### ##### ##### ..... ....."},
    {"Picnic Table", "##### .#.#. ..#.. .#.#. #...#"},
    {"Kite", "##... ##... ..#.. ...#. ....#"},
    {"Railroad Tracks", ".#.#. .#.#. .#.#. .#.#. .#.#."},
};

Grid parse(const char* rows)
{
    Grid grid{};
    int cell = 0;
    for (const char* c = rows; *c; ++c)
        if (*c == '#' || *c == '.')
            grid.at(cell++) = *c == '#';
    return grid;
}

}  // namespace

const std::vector<Pattern>& Patterns()
{
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> all;
        for (const Row& row : Table)
            all.push_back(Pattern{row.name, parse(row.rows)});
        return all;
    }();
    return patterns;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const Pattern& pattern : Patterns())
        names.push_back(pattern.name);
    return names;
}

const Pattern* Find(const std::string& name)
{
    for (const Pattern& pattern : Patterns())
        if (pattern.name == name)
            return &pattern;
    return nullptr;
}

}  // namespace PatternTable
