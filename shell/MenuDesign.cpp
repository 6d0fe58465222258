#include "MenuDesign.h"

#include "AppleMenuItem.h"
#include "CheckGroups.h"
#include "MenuBar.h"
#include "QuitMenuItem.h"

namespace MenuDesign {
namespace {

using K = Kind;

Item plain(const char* name, const char* text, const char* shortcut = "") { return {name, text, shortcut, K::Plain}; }
Item separator(const char* name) { return {name, "-", nullptr, K::Plain}; }

template <class Group>
std::vector<Item> checkItems(const Group& group)
{
    std::vector<Item> items;
    for (const auto& choice : group)
        items.push_back({choice.item, choice.text, "", K::Plain, true});
    return items;
}

const Item PrintHelp = plain("FilePrintHelp", "Print Help", "Cmd+P");

const Menu Edit{"EditMenu", "&Edit", K::Plain,
                {plain("EditUndo", "&Undo", "Cmd+Z"), separator("UntitledMenu1"), plain("EditCut", "Cu&t", "Cmd+X"),
                 plain("EditCopy", "&Copy", "Cmd+C"), plain("EditPaste", "&Paste", "Cmd+V"), plain("EditClear", "Clear"),
                 separator("UntitledMenu0"), plain("EditSelectAll", "Select &All", "Cmd+A")}};

std::unique_ptr<fw::MenuItem> make(Kind kind)
{
    switch (kind) {
    case K::Quit: return std::make_unique<fw::QuitMenuItem>();
    case K::AppleMenu: return std::make_unique<fw::AppleMenuItem>();
    case K::Plain: break;
    }
    return std::make_unique<fw::MenuItem>();
}

std::unique_ptr<fw::MenuItem> make(const Item& design)
{
    auto item = make(design.kind);
    item->SetName(design.name);
    item->SetAutoEnable(true);
    item->SetText(design.text);
    if (design.shortcut)
        item->SetKeyboardShortcut(design.shortcut);
    item->SetCheckable(design.checkable);
    return item;
}

}  // namespace

const std::vector<Menu>& MainMenus()
{
    static const std::vector<Menu> menus = {
        {"FileMenu", "&File", K::Plain,
         {PrintHelp, plain("FilePrint", "Print Vornalee Batch", "Cmd+Shift+P"), {"FileQuit", "Quit", "Cmd+Q", K::Quit}}},
        Edit,
        {"PrintBatchSizeMenu", "Print Batch Size", K::Plain, checkItems(CheckGroups::BatchSizes)},
        {"FontColorMenu", "Font Color", K::Plain, checkItems(CheckGroups::FontColors)},
        {"SoundMenu", "Sound", K::Plain, checkItems(CheckGroups::Sound)},
        {"Setup", "Setup", K::Plain, checkItems(CheckGroups::Letters)},
        {"ReferenceMenu", "References", K::Plain, {plain("ReferenceShow", "Show References")}},
        {"CheckforUpdateMenu", "Check for Update", K::AppleMenu, {plain("CheckforUpdateCheckNow", "Check Now")}},
        {"HelpMenu", "Help ", K::Plain,
         {plain("Helpshow", "Show Help"), {"BingoCallerHelpAbout", "About...", "", K::AppleMenu}}},
    };
    return menus;
}

const std::vector<Menu>& HelpMenus()
{
    static const std::vector<Menu> menus = {{"FileMenu", "&File", K::Plain, {PrintHelp}}, Edit};
    return menus;
}

void Build(fw::MenuBar& bar, const std::vector<Menu>& menus)
{
    for (const Menu& menu : menus) {
        bar.Append(make(Item{menu.name, menu.text, "", menu.kind}));
        for (const Item& item : menu.items)
            bar.Child(menu.name)->Append(make(item));
    }
}

}  // namespace MenuDesign
