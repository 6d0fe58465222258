#include "CallerProgram.h"

#include "Label.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "SmallWindowTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// The letters dialog as the Change Letters command opens it, between games,
// with B I N G O in use.
class LettersDialog : public CallerProgram {
protected:
    Window2& open()
    {
        choose("SetupChangeLetters");
        EXPECT_TRUE(fw::SingleWindow<Window2>::Exists());
        return Window2::Instance();
    }

    // Picks a letter in each pop-up menu by typing it, as a user can.
    static void pick(Window2& dialog, const std::string& letters)
    {
        fw::PopupMenu* const menus[] = {&dialog.PM1(), &dialog.PM2(), &dialog.PM3(), &dialog.PM4(), &dialog.PM5()};
        for (std::size_t column = 0; column < letters.size(); ++column)
            QTest::keyClicks(menus[column]->NativeWidget(), QString(letters[column]));
    }

    static std::string choices(const Window2& dialog)
    {
        return dialog.PM1().Text() + dialog.PM2().Text() + dialog.PM3().Text() + dialog.PM4().Text() +
               dialog.PM5().Text();
    }

    static std::string joined(const std::vector<std::string>& texts)
    {
        std::string all;
        for (const std::string& text : texts)
            all += text;
        return all;
    }

    std::string lettersInUse() { return joined({Module1::Letter1, Module1::Letter2, Module1::Letter3, Module1::Letter4, Module1::Letter5}); }
};

QComboBox* comboOf(const fw::PopupMenu& menu) { return static_cast<QComboBox*>(menu.NativeWidget()); }

// What the menu's style is told of the menu when it lays it out.
QStyleOptionComboBox optionOf(const fw::PopupMenu& menu)
{
    QStyleOptionComboBox option;
    option.initFrom(comboOf(menu));
    option.frame = comboOf(menu)->hasFrame();
    option.currentText = comboOf(menu)->currentText();
    return option;
}

// The room the menu's style leaves for the letter shown, were the menu this wide.
int letterRoom(const fw::PopupMenu& menu, int width)
{
    QStyleOptionComboBox option = optionOf(menu);
    option.rect.setWidth(width);
    return comboOf(menu)->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                   comboOf(menu)).width();
}

// The width the menu's style asks for to show a text this wide.
int styleWidth(const fw::PopupMenu& menu, int textWidth)
{
    const QStyleOptionComboBox option = optionOf(menu);
    const QSize text(textWidth, comboOf(menu)->fontMetrics().height());
    return comboOf(menu)->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, comboOf(menu)).width();
}

int letterWidth(const fw::PopupMenu& menu)
{
    return menu.NativeWidget()->fontMetrics().horizontalAdvance(QString::fromStdString(menu.Text()));
}

struct ControlCase {
    const char* name;
    fw::Rect bounds;
    const char* text;  // a label's text, a button's caption; empty for a pop-up menu
};

const ControlCase Design[] = {
    {"PM1", {20, 39, 36, 20}, ""},          {"MyOK", {20, 97, 80, 20}, "OK"},
    {"PushButton2", {168, 97, 80, 20}, "Cancel"}, {"Label1", {25, 14, 27, 20}, "1st"},
    {"PM2", {68, 39, 36, 20}, ""},          {"Label2", {73, 14, 27, 20}, "2nd"},
    {"PM3", {116, 39, 36, 20}, ""},         {"Label3", {121, 14, 27, 20}, "3rd"},
    {"PM4", {164, 39, 36, 20}, ""},         {"Label4", {169, 14, 27, 20}, "4th"},
    {"PM5", {212, 39, 36, 20}, ""},         {"Label5", {217, 14, 27, 20}, "5th"},
};

TEST_F(LettersDialog, IsASmallFixedWindowOfFiveLetterMenusEachStartingAtA)
{
    Window2& dialog = open();
    EXPECT_EQ(dialog.Title(), "Setup Letters");
    expectFixedSize(dialog, 268, 137, false);
    EXPECT_EQ(dialog.MenuBar(), nullptr);
    EXPECT_FALSE(dialog.NativeWindow()->isModal());

    const std::vector<fw::Control*> controls = dialog.Controls();
    ASSERT_EQ(controls.size(), std::size(Design));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlCase& expected = Design[i];
        const fw::Control& control = *controls[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(control.Name(), expected.name);
        EXPECT_EQ(control.Left(), expected.bounds.left);
        EXPECT_EQ(control.Top(), expected.bounds.top);
        EXPECT_EQ(control.Height(), expected.bounds.height);
        EXPECT_EQ(control.TextFont(), "System");
        if (auto* label = dynamic_cast<const fw::Label*>(&control)) {
            EXPECT_EQ(control.Width(), expected.bounds.width);
            EXPECT_EQ(label->Text(), expected.text);
            EXPECT_TRUE(label->Bold());
            EXPECT_EQ(label->TextColor(), fw::RGB(0, 0, 0));
        } else if (auto* button = dynamic_cast<const fw::PushButton*>(&control)) {
            EXPECT_EQ(control.Width(), expected.bounds.width);
            EXPECT_EQ(button->Caption(), expected.text);
            EXPECT_FALSE(button->Bold());
        } else {
            auto& menu = dynamic_cast<const fw::PopupMenu&>(control);
            EXPECT_GE(control.Width(), expected.bounds.width);
            ASSERT_EQ(menu.ListCount(), 26);
            for (int row = 0; row < 26; ++row)
                EXPECT_EQ(menu.List(row), std::string(1, static_cast<char>('A' + row)));
            EXPECT_EQ(menu.Text(), "A");
        }
    }
    EXPECT_TRUE(dialog.MyOK().Default());
    EXPECT_TRUE(dialog.PushButton2().Cancel());
}

// This style's drop-down arrow leaves too little of the design's width for a
// W: each menu widens, keeping its place, to the style's size for its widest
// letter, and shows every letter whole.
TEST_F(LettersDialog, EveryLetterShowsWholeInMenusWidenedOnlyAsFarAsTheStyleNeeds)
{
    Window2& dialog = open();
    fw::PopupMenu* const menus[] = {&dialog.PM1(), &dialog.PM2(), &dialog.PM3(), &dialog.PM4(), &dialog.PM5()};
    for (std::size_t column = 0; column < std::size(menus); ++column) {
        fw::PopupMenu& menu = *menus[column];
        SCOPED_TRACE(menu.Name());
        EXPECT_EQ(menu.Left(), 20 + 48 * static_cast<int>(column));
        EXPECT_EQ(menu.Top(), 39);
        const int nextLeft = column + 1 < std::size(menus) ? menus[column + 1]->Left() : dialog.Width();
        EXPECT_LT(menu.Left() + menu.Width(), nextLeft);
        int widest = 0;
        for (int row = 0; row < menu.ListCount(); ++row) {
            menu.SetListIndex(row);
            EXPECT_GE(letterRoom(menu, menu.Width()), letterWidth(menu)) << menu.Text();
            widest = std::max(widest, letterWidth(menu));
        }
        EXPECT_EQ(menu.Width(), std::max(36, styleWidth(menu, widest)));
    }
}

TEST_F(LettersDialog, TabMovesThroughTheFirstMenuTheButtonsThenTheOtherMenus)
{
    Window2& dialog = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.NativeWindow()));
    dialog.PM1().SetFocus();
    std::vector<std::string> order = {QApplication::focusWidget()->objectName().toStdString()};
    for (int press = 0; press < 7; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"PM1", "MyOK", "PushButton2", "PM2", "PM3", "PM4", "PM5", "PM1"}));
}

TEST_F(LettersDialog, StandsTwentyPointsRightOfAndBelowTheCallerWindowWhereverItIs)
{
    for (const auto& [left, top] : {std::pair{0, 43}, std::pair{150, 210}}) {
        caller().SetLeft(left);
        caller().SetTop(top);
        Window2& dialog = open();
        EXPECT_EQ(dialog.Left(), left + 20);
        EXPECT_EQ(dialog.Top(), top + 20);
        EXPECT_TRUE(dialog.NativeWindow()->isVisible());
        closeAndFlush(dialog);
    }
}

TEST_F(LettersDialog, OKAtOnceGivesFiveAAndTheChangeLettersMark)
{
    click(open().MyOK());
    flushEvents();
    EXPECT_EQ(lettersInUse(), "AAAAA");
    EXPECT_EQ(joined(letterLabels()), "AAAAA");
    EXPECT_EQ(marked(LetterItems), std::vector<std::string>{"SetupChangeLetters"});
    EXPECT_FALSE(fw::SingleWindow<Window2>::Exists());
}

TEST_F(LettersDialog, BINGOChosenStillGivesTheChangeLettersMark)
{
    startWithLetters({"X", "Y", "Z", "Q", "R"});
    Window2& dialog = open();
    pick(dialog, "BINGO");
    click(dialog.MyOK());
    EXPECT_EQ(lettersInUse(), "BINGO");
    EXPECT_EQ(joined(letterLabels()), "BINGO");
    EXPECT_EQ(marked(LetterItems), std::vector<std::string>{"SetupChangeLetters"});
    EXPECT_FALSE(Module1::DefaultBingo);
}

TEST_F(LettersDialog, CancelEscapeAndTheCloseBoxChangeNothing)
{
    const std::pair<const char*, std::function<void(Window2&)>> ways[] = {
        {"Cancel", [](Window2& d) { click(d.PushButton2()); }},
        {"Escape", [](Window2& d) { QTest::keyClick(d.PM3().NativeWidget(), Qt::Key_Escape); }},
        {"close box", [](Window2& d) { d.NativeWindow()->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Window2& dialog = open();
        pick(dialog, "QQQQQ");
        leave(dialog);
        flushEvents();
        EXPECT_FALSE(fw::SingleWindow<Window2>::Exists());
        EXPECT_EQ(lettersInUse(), "BINGO");
        EXPECT_EQ(joined(letterLabels()), "BINGO");
        EXPECT_EQ(marked(LetterItems), std::vector<std::string>{"SetupUseDefaultLettersBINGO"});
        EXPECT_EQ(choices(open()), "AAAAA");
        closeAndFlush(Window2::Instance());
    }
}

TEST_F(LettersDialog, ReturnPressesOK)
{
    Window2& dialog = open();
    pick(dialog, "ZY");
    QTest::keyClick(dialog.PM2().NativeWidget(), Qt::Key_Return);
    flushEvents();
    EXPECT_EQ(lettersInUse(), "ZYAAA");
    EXPECT_FALSE(fw::SingleWindow<Window2>::Exists());
}

TEST_F(LettersDialog, ChangeLettersAgainMovesTheOpenDialogAndKeepsItsChoices)
{
    Window2& dialog = open();
    pick(dialog, "KLM");
    caller().SetLeft(200);
    caller().SetTop(100);
    EXPECT_EQ(&open(), &dialog);
    EXPECT_EQ(dialog.Left(), 220);
    EXPECT_EQ(dialog.Top(), 120);
    EXPECT_EQ(choices(dialog), "KLMAA");
    EXPECT_EQ(lettersInUse(), "BINGO");
}

TEST_F(LettersDialog, AGameStartedWhileItIsOpenThenOKChangesTheLettersOfLaterCalls)
{
    Window2& dialog = open();
    pick(dialog, "VWXYZ");
    click(caller().StartGame());
    EXPECT_EQ(caller().ThisCall().Text(), "B 1");
    click(dialog.MyOK());
    caller().GetNumber();
    EXPECT_EQ(caller().ThisCall().Text(), "V 2");
    EXPECT_EQ(joined(letterLabels()), "VWXYZ");
}

}  // namespace
