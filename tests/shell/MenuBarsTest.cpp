#include "App.h"
#include "AppleMenuItem.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "MenuItemGetters.h"
#include "Module1.h"
#include "PrivatePreferences.h"
#include "QuitMenuItem.h"
#include "Window1.h"
#include "WindowTesting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

enum class Kind { Plain, Quit, Apple };

struct ItemRow {
    std::string name, text, shortcut;
    Kind kind = Kind::Plain;
};

struct MenuRow {
    ItemRow menu;
    std::vector<ItemRow> items;
};

const MenuRow EditRow{{"EditMenu", "&Edit", ""},
                      {{"EditUndo", "&Undo", "Cmd+Z"},
                       {"UntitledMenu1", "-", ""},
                       {"EditCut", "Cu&t", "Cmd+X"},
                       {"EditCopy", "&Copy", "Cmd+C"},
                       {"EditPaste", "&Paste", "Cmd+V"},
                       {"EditClear", "Clear", ""},
                       {"UntitledMenu0", "-", ""},
                       {"EditSelectAll", "Select &All", "Cmd+A"}}};

const std::vector<MenuRow> MainBar = {
    {{"FileMenu", "&File", ""},
     {{"FilePrintHelp", "Print Help", "Cmd+P"},
      {"FilePrint", "Print Vornalee Batch", "Cmd+Shift+P"},
      {"FileQuit", "Quit", "Cmd+Q", Kind::Quit}}},
    EditRow,
    {{"PrintBatchSizeMenu", "Print Batch Size", ""},
     {{"PrintBatchSizeBingoSheets", "1 Bingo Sheet", ""},
      {"PrintBatchSizeBingoSheets1", "5 Bingo Sheets", ""},
      {"PrintBatchSizeBingoSheets2", "10 Bingo Sheets", ""},
      {"PrintBatchSizeBingoSheets3", "20 Bingo Sheets", ""},
      {"PrintBatchSizeBingoSheets4", "50 Bingo Sheets", ""},
      {"PrintBatchSizeBingoSheets5", "100 Bingo Sheets", ""}}},
    {{"FontColorMenu", "Font Color", ""},
     {{"FontColorBlue", "Blue", ""},
      {"FontColorGreen", "Green", ""},
      {"FontColorRed", "Red", ""},
      {"FontColorOrange", "Orange", ""},
      {"FontColorPurple", "Purple", ""},
      {"FontColorBlack", "Black", ""}}},
    {{"SoundMenu", "Sound", ""}, {{"SoundOn", "On", ""}, {"SoundOff", "Off", ""}}},
    {{"Setup", "Setup", ""},
     {{"SetupUseDefaultLettersBINGO", "Use Default Letters (BINGO)", ""}, {"SetupChangeLetters", "Change Letters", ""}}},
    {{"ReferenceMenu", "References", ""}, {{"ReferenceShow", "Show References", ""}}},
    {{"CheckforUpdateMenu", "Check for Update", "", Kind::Apple}, {{"CheckforUpdateCheckNow", "Check Now", ""}}},
    {{"HelpMenu", "Help ", ""}, {{"Helpshow", "Show Help", ""}, {"BingoCallerHelpAbout", "About...", "", Kind::Apple}}},
};

const std::vector<MenuRow> HelpBar = {{{"FileMenu", "&File", ""}, {{"FilePrintHelp", "Print Help", "Cmd+P"}}},
                                      EditRow};

Kind kindOf(const fw::MenuItem& item)
{
    if (dynamic_cast<const fw::QuitMenuItem*>(&item))
        return Kind::Quit;
    if (dynamic_cast<const fw::AppleMenuItem*>(&item))
        return Kind::Apple;
    return Kind::Plain;
}

void expectItem(const fw::MenuItem& item, const ItemRow& row)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(item.Name(), row.name);
    EXPECT_EQ(item.Text(), row.text);
    EXPECT_EQ(item.KeyboardShortcut(), row.shortcut);
    EXPECT_TRUE(kindOf(item) == row.kind);
    EXPECT_TRUE(item.AutoEnable());
    EXPECT_FALSE(item.Checked());
}

void expectBar(const fw::MenuBar& bar, const std::vector<MenuRow>& rows)
{
    ASSERT_EQ(bar.Count(), static_cast<int>(rows.size()));
    for (std::size_t m = 0; m < rows.size(); ++m) {
        const fw::MenuItem& menu = bar.Item(static_cast<int>(m));
        expectItem(menu, rows[m].menu);
        ASSERT_EQ(menu.Count(), static_cast<int>(rows[m].items.size())) << rows[m].menu.name;
        for (std::size_t i = 0; i < rows[m].items.size(); ++i)
            expectItem(menu.Item(static_cast<int>(i)), rows[m].items[i]);
    }
}

void forEachItem(const fw::MenuBar& bar, const std::function<void(const fw::MenuItem&)>& visit)
{
    for (int m = 0; m < bar.Count(); ++m) {
        visit(bar.Item(m));
        for (int i = 0; i < bar.Item(m).Count(); ++i)
            visit(bar.Item(m).Item(i));
    }
}

class MenuBars : public ::testing::Test {
protected:
    void SetUp() override { Module1::Create(); }
    void TearDown() override
    {
        if (window_)
            closeAndFlush(*window_);
    }

    Window1& window()
    {
        if (!window_)
            window_ = &Window1::Instance();
        return *window_;
    }

    PrivatePreferences preferences;
    int argc = 1;
    char name[9] = "vornalee";
    char* argv[2] = {name, nullptr};
    App app{argc, argv};

private:
    Window1* window_ = nullptr;
};

TEST_F(MenuBars, TheMainBarHoldsItsMenusAndItemsInOrder) { expectBar(MenuBar1::Instance(), MainBar); }

TEST_F(MenuBars, TheHelpBarHoldsPrintHelpAndTheSameEditMenu) { expectBar(MenuBar2::Instance(), HelpBar); }

TEST_F(MenuBars, EachBarIsOneObjectSharedByTheApplicationAndTheCallerWindow)
{
    EXPECT_EQ(&MenuBar1::Instance(), &MenuBar1::Instance());
    EXPECT_EQ(&MenuBar2::Instance(), &MenuBar2::Instance());
    EXPECT_EQ(app.MenuBar(), &MenuBar1::Instance());
    EXPECT_EQ(window().MenuBar(), &MenuBar1::Instance());
}

TEST_F(MenuBars, NoItemIsMarkedBeforeTheCallerWindowOpens)
{
    int marked = 0;
    forEachItem(MenuBar1::Instance(), [&](const fw::MenuItem& item) { marked += item.Checked(); });
    EXPECT_EQ(marked, 0);
}

TEST_F(MenuBars, OnlyTheItemsOfTheCheckGroupsShowACheckBox)
{
    const std::set<std::string> checkable = {
        "PrintBatchSizeBingoSheets",  "PrintBatchSizeBingoSheets1", "PrintBatchSizeBingoSheets2",
        "PrintBatchSizeBingoSheets3", "PrintBatchSizeBingoSheets4", "PrintBatchSizeBingoSheets5",
        "FontColorBlue",              "FontColorGreen",             "FontColorRed",
        "FontColorOrange",            "FontColorPurple",            "FontColorBlack",
        "SoundOn",                    "SoundOff",                   "SetupUseDefaultLettersBINGO",
        "SetupChangeLetters"};
    for (const fw::MenuBar* bar : {static_cast<fw::MenuBar*>(&MenuBar1::Instance()), static_cast<fw::MenuBar*>(&MenuBar2::Instance())})
        forEachItem(*bar, [&](const fw::MenuItem& item) {
            EXPECT_EQ(item.NativeAction()->isCheckable(), checkable.count(item.Name()) == 1) << item.Name();
        });
}

TEST_F(MenuBars, AMarkSetThroughTheCallerWindowShowsThroughTheGlobalGetterAndBack)
{
    const std::vector<std::pair<fw::MenuItem& (Window1::*)() const, fw::MenuItem& (*)()>> pairs = {
        {&Window1::SoundOn, &SoundOn},
        {&Window1::SoundOff, &SoundOff},
        {&Window1::FontColorBlue, &FontColorBlue},
        {&Window1::FontColorGreen, &FontColorGreen},
        {&Window1::FontColorRed, &FontColorRed},
        {&Window1::FontColorOrange, &FontColorOrange},
        {&Window1::FontColorPurple, &FontColorPurple},
        {&Window1::FontColorBlack, &FontColorBlack},
        {&Window1::PrintBatchSizeBingoSheets, &PrintBatchSizeBingoSheets},
        {&Window1::PrintBatchSizeBingoSheets1, &PrintBatchSizeBingoSheets1},
        {&Window1::PrintBatchSizeBingoSheets2, &PrintBatchSizeBingoSheets2},
        {&Window1::PrintBatchSizeBingoSheets3, &PrintBatchSizeBingoSheets3},
        {&Window1::PrintBatchSizeBingoSheets4, &PrintBatchSizeBingoSheets4},
        {&Window1::PrintBatchSizeBingoSheets5, &PrintBatchSizeBingoSheets5},
        {&Window1::SetupUseDefaultLettersBINGO, &SetupUseDefaultLettersBINGO},
        {&Window1::SetupChangeLetters, &SetupChangeLetters},
    };
    Window1& w = window();
    for (const auto& [accessor, getter] : pairs) {
        fw::MenuItem& throughWindow = (w.*accessor)();
        EXPECT_EQ(&throughWindow, &getter());
        throughWindow.SetChecked(true);
        EXPECT_TRUE(getter().Checked()) << throughWindow.Name();
        getter().SetChecked(false);
        EXPECT_FALSE(throughWindow.Checked()) << throughWindow.Name();
        EXPECT_FALSE(throughWindow.NativeAction()->isChecked());
    }
}

TEST_F(MenuBars, TheResetMarksTheLettersItemsFromTheLettersReadAtStart)
{
    for (bool defaultLetters : {true, false}) {
        Module1::DefaultBingo = defaultLetters;
        window().Initialize();
        EXPECT_EQ(SetupUseDefaultLettersBINGO().Checked(), defaultLetters);
        EXPECT_EQ(SetupChangeLetters().Checked(), !defaultLetters);
    }
}

TEST_F(MenuBars, TheCallerWindowShowsTheMenusWithAccessKeysAndShortcuts)
{
    auto* frame = static_cast<QMainWindow*>(window().NativeWindow());
    const QList<QAction*> menus = frame->menuBar()->actions();
    ASSERT_EQ(menus.size(), 9);
    EXPECT_EQ(menus.front()->text(), "&File");
    EXPECT_EQ(menus.back()->text(), "Help ");
    const QList<QAction*> fileItems = menus.front()->menu()->actions();
    ASSERT_EQ(fileItems.size(), 3);
    EXPECT_EQ(fileItems.at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_EQ(fileItems.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    const QList<QAction*> editItems = menus.at(1)->menu()->actions();
    EXPECT_TRUE(editItems.at(1)->isSeparator());
    EXPECT_TRUE(editItems.at(6)->isSeparator());
}

}  // namespace
