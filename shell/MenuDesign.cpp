#include "MenuDesign.h"

#include "AppleMenuItem.h"
#include "MenuBar.h"
#include "QuitMenuItem.h"

namespace MenuDesign {
namespace {

using K = Kind;

Item plain(const char* name, const char* text, const char* shortcut = "") { return {name, text, shortcut, K::Plain}; }
Item separator(const char* name) { return {name, "-", nullptr, K::Plain}; }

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

std::unique_ptr<fw::MenuItem> make(Kind kind, const char* name, const char* text, const char* shortcut)
{
    auto item = make(kind);
    item->SetName(name);
    item->SetAutoEnable(true);
    item->SetText(text);
    if (shortcut)
        item->SetKeyboardShortcut(shortcut);
    return item;
}

}  // namespace

const std::vector<Menu>& MainMenus()
{
    static const std::vector<Menu> menus = {
        {"FileMenu", "&File", K::Plain,
         {PrintHelp, plain("FilePrint", "Print Vornalee Batch", "Cmd+Shift+P"), {"FileQuit", "Quit", "Cmd+Q", K::Quit}}},
        Edit,
        {"PrintBatchSizeMenu", "Print Batch Size", K::Plain,
         {plain("PrintBatchSizeBingoSheets", "1 Bingo Sheet"), plain("PrintBatchSizeBingoSheets1", "5 Bingo Sheets"),
          plain("PrintBatchSizeBingoSheets2", "10 Bingo Sheets"), plain("PrintBatchSizeBingoSheets3", "20 Bingo Sheets"),
          plain("PrintBatchSizeBingoSheets4", "50 Bingo Sheets"),
          plain("PrintBatchSizeBingoSheets5", "100 Bingo Sheets")}},
        {"FontColorMenu", "Font Color", K::Plain,
         {plain("FontColorBlue", "Blue"), plain("FontColorGreen", "Green"), plain("FontColorRed", "Red"),
          plain("FontColorOrange", "Orange"), plain("FontColorPurple", "Purple"), plain("FontColorBlack", "Black")}},
        {"SoundMenu", "Sound", K::Plain, {plain("SoundOn", "On"), plain("SoundOff", "Off")}},
        {"Setup", "Setup", K::Plain,
         {plain("SetupUseDefaultLettersBINGO", "Use Default Letters (BINGO)"),
          plain("SetupChangeLetters", "Change Letters")}},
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
        bar.Append(make(menu.kind, menu.name, menu.text, ""));
        for (const Item& item : menu.items)
            bar.Child(menu.name)->Append(make(item.kind, item.name, item.text, item.shortcut));
    }
}

}  // namespace MenuDesign
