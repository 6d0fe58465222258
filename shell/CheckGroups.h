#pragma once

#include "Color.h"
#include "MenuItem.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

// The menu items that carry a check mark, group by group: of each group
// exactly the item of the value in force is marked. An item's value, name
// and text stand here once, for the menu design, the settings read at start
// and the commands alike.
namespace CheckGroups {

template <class Value>
struct Choice {
    Value value;
    const char* item;
    const char* text;
};

// A colour scheme: its name is the value the settings file keeps.
struct SchemeChoice {
    std::string_view value;
    const char* item;
    const char* text;
    fw::Color colour;
};

inline constexpr Choice<bool> Sound[] = {{true, "SoundOn", "On"}, {false, "SoundOff", "Off"}};

inline constexpr Choice<int> BatchSizes[] = {
    {1, "PrintBatchSizeBingoSheets", "1 Bingo Sheet"},       {5, "PrintBatchSizeBingoSheets1", "5 Bingo Sheets"},
    {10, "PrintBatchSizeBingoSheets2", "10 Bingo Sheets"},   {20, "PrintBatchSizeBingoSheets3", "20 Bingo Sheets"},
    {50, "PrintBatchSizeBingoSheets4", "50 Bingo Sheets"},   {100, "PrintBatchSizeBingoSheets5", "100 Bingo Sheets"},
};

inline constexpr SchemeChoice FontColors[] = {
    {"Blue", "FontColorBlue", "Blue", fw::RGB(0, 0, 255)},
    {"Green", "FontColorGreen", "Green", fw::RGB(8, 152, 1)},
    {"Red", "FontColorRed", "Red", fw::RGB(255, 0, 0)},
    {"Orange", "FontColorOrange", "Orange", fw::RGB(255, 150, 0)},
    {"Purple", "FontColorPurple", "Purple", fw::RGB(242, 0, 255)},
    {"Black", "FontColorBlack", "Black", fw::RGB(0, 0, 0)},
};

// By whether the letters in use are the default B, I, N, G, O.
inline constexpr Choice<bool> Letters[] = {
    {true, "SetupUseDefaultLettersBINGO", "Use Default Letters (BINGO)"},
    {false, "SetupChangeLetters", "Change Letters"},
};

// The choice of the item with this name.
template <class Group>
const auto& ByItem(const Group& group, std::string_view item)
{
    const auto found = std::find_if(std::begin(group), std::end(group), [&](const auto& c) { return c.item == item; });
    if (found == std::end(group))
        throw std::logic_error("no check group holds the item " + std::string(item));
    return *found;
}

// Marks the item of the value in the bar and clears the group's others, in
// the group's order; a value that no item stands for touches none.
template <class Group, class Value>
void CheckOnly(fw::MenuItem& bar, const Group& group, const Value& value)
{
    const auto known = std::any_of(std::begin(group), std::end(group), [&](const auto& c) { return c.value == value; });
    if (!known)
        return;
    for (const auto& choice : group) {
        fw::MenuItem* item = bar.Lookup(choice.item);
        if (!item)
            throw std::logic_error(std::string("the menu bar has no item ") + choice.item);
        item->SetChecked(choice.value == value);
    }
}

}  // namespace CheckGroups
