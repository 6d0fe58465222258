#pragma once

#include <string>
#include <vector>

namespace fw {
class MenuBar;
}

// The program's menus as data: menus left to right, items top to bottom.
namespace MenuDesign {

enum class Kind { Plain, Quit, AppleMenu };

struct Item {
    const char* name;
    const char* text;
    const char* shortcut;  // null for a separator, which gets none at all
    Kind kind;
    bool checkable = false;  // only the items of a check group show a mark
};

struct Menu {
    const char* name;
    const char* text;
    Kind kind;
    std::vector<Item> items;
};

// The main menu bar's menus.
const std::vector<Menu>& MainMenus();
// The help window's menus: a File menu with Print Help, and the same Edit menu.
const std::vector<Menu>& HelpMenus();

// Builds the menus into a bar, each item given its name, AutoEnable, text and
// shortcut in that order, and the items of a check group their check box.
void Build(fw::MenuBar& bar, const std::vector<Menu>& menus);

}  // namespace MenuDesign
