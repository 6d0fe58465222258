#include "Help.h"
#include "HelpTestSupport.h"
#include "HelpText.h"
#include "MenuBar2.h"
#include "MenuItem.h"
#include "SmallWindowTesting.h"
#include "TextArea.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color Blue = fw::RGB(0, 0, 255);

const std::set<std::string> TenHeadings = {
    "Introduction:", "Winning Patterns:", "Font Color Schemes:", "Game Play:",        "Sound:",
    "Voice:",        "Bingo Sheets:",     "Bingo References:",  "Game Preferences:", "Icon Credit:",
};

// The style each character of the area should have: 'H' blue and bold on
// the heading lines (not their line breaks), '.' plain black elsewhere.
std::string headingsStyled(const std::string& text)
{
    std::string expected;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expected += std::string(lines[i].size(), TenHeadings.count(lines[i]) ? 'H' : '.');
        if (i + 1 < lines.size())
            expected += '.';
    }
    return expected;
}

// The style of each character of the area: 'H' blue and bold, '.' plain
// black, '?' anything else.
std::string styles(fw::TextArea& area)
{
    std::string seen;
    const int length = static_cast<int>(area.Text().size());
    for (int i = 0; i < length; ++i) {
        area.SetSelStart(i);
        area.SetSelLength(1);
        const bool bold = area.SelBold();
        const fw::Color color = area.SelTextColor();
        seen += bold && color == Blue ? 'H' : !bold && color == Black ? '.' : '?';
    }
    return seen;
}

// The help text with every body line put in other words.
std::string reworded()
{
    std::vector<std::string> lines = linesOf(HelpText::Text());
    int n = 0;
    for (std::string& line : lines)
        if (!line.empty() && !TenHeadings.count(line))
            line = std::string(++n % 3 == 0 ? "A much longer line than the one it stands for, " : "Short: ") + "words";
    return joinedWithReturns(lines);
}

QTextEdit& editOf(fw::TextArea& area) { return *static_cast<QTextEdit*>(area.NativeWidget()); }

using HelpWindow = HelpWindows;

TEST_F(HelpWindow, IsMadeVisibleWithItsDesignAndItsOwnMenuBar)
{
    Help& help = Help::Instance();
    EXPECT_TRUE(help.NativeWindow()->isVisible());
    EXPECT_EQ(help.Title(), "Vornalee Help");
    expectFixedSize(help, 546, 489, false);
    EXPECT_EQ(help.MenuBar(), &MenuBar2::Instance());

    fw::TextArea& area = help.TextArea1();
    EXPECT_EQ(help.Controls(), std::vector<fw::Control*>{&area});
    EXPECT_EQ((std::vector<int>{area.Left(), area.Top(), area.Width(), area.Height()}),
              (std::vector<int>{20, 20, 506, 449}));
    EXPECT_EQ(area.Text(), HelpText::Text());
    EXPECT_EQ(area.TextFont(), "System");
    EXPECT_FALSE(editOf(area).isReadOnly());
    EXPECT_TRUE(editOf(area).tabChangesFocus());
    EXPECT_EQ(editOf(area).horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(editOf(area).verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(HelpWindow, OnlyTheTenHeadingLinesAreBlueAndBoldAndNothingIsSelectedAfterOpening)
{
    fw::TextArea& area = Help::Instance().TextArea1();
    EXPECT_EQ(area.SelStart(), 0);
    EXPECT_EQ(area.SelLength(), 0);
    EXPECT_EQ(styles(area), headingsStyled(HelpText::Text()));
}

TEST_F(HelpWindow, TheHeadingsAreFoundAfreshWhenTheBodiesAreReworded)
{
    Help& help = Help::Instance();
    fw::TextArea& area = help.TextArea1();
    area.SetText(reworded());
    ASSERT_EQ(styles(area), std::string(area.Text().size(), '.'));
    help.TextArea1_Open(area);
    EXPECT_EQ(area.SelStart(), 0);
    EXPECT_EQ(area.SelLength(), 0);
    EXPECT_EQ(styles(area), headingsStyled(reworded()));
}

TEST_F(HelpWindow, EditsStayWhileItIsOpenAndANewWindowShowsTheStoredTextStyled)
{
    Help& help = Help::Instance();
    help.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.NativeWindow()));
    ASSERT_TRUE(help.TextArea1().HasFocus());
    QTest::keyClicks(help.TextArea1().NativeWidget(), "My note. ");
    EXPECT_EQ(&Help::Instance(), &help);
    EXPECT_EQ(help.TextArea1().Text(), "My note. " + HelpText::Text());

    closeAndFlush(help);
    EXPECT_EQ(Help::Instance().MenuBar(), &MenuBar2::Instance());
    fw::TextArea& fresh = Help::Instance().TextArea1();
    EXPECT_EQ(fresh.Text(), HelpText::Text());
    EXPECT_EQ(styles(fresh), headingsStyled(HelpText::Text()));
}

TEST_F(HelpWindow, UndoTakesBackTheUsersEditsButNeverTheHeadingsStyle)
{
    Help& help = Help::Instance();
    help.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.NativeWindow()));
    fw::TextArea& area = help.TextArea1();
    QTest::keyClicks(area.NativeWidget(), "Hi ");
    for (int press = 0; press < 30; ++press)
        QTest::keyClick(area.NativeWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area.Text(), HelpText::Text());
    EXPECT_EQ(styles(area), headingsStyled(HelpText::Text()));
}

TEST_F(HelpWindow, TheMenuItemAccessorsReachTheItemsOfTheHelpMenuBar)
{
    const Help& help = Help::Instance();
    using Accessor = fw::MenuItem& (Help::*)() const;
    const std::pair<Accessor, std::string> accessors[] = {
        {&Help::EditMenu, "EditMenu"},   {&Help::EditSelectAll, "EditSelectAll"}, {&Help::UntitledMenu0, "UntitledMenu0"},
        {&Help::EditClear, "EditClear"}, {&Help::EditPaste, "EditPaste"},         {&Help::EditCopy, "EditCopy"},
        {&Help::EditCut, "EditCut"},     {&Help::UntitledMenu1, "UntitledMenu1"}, {&Help::EditUndo, "EditUndo"},
        {&Help::FileMenu, "FileMenu"},   {&Help::FilePrintHelp, "FilePrintHelp"},
    };
    for (const auto& [accessor, name] : accessors)
        EXPECT_EQ(&(help.*accessor)(), MenuBar2::Instance().Lookup(name)) << name;
}

// The words of the area underlined as misspelt.
std::vector<std::string> underlinedWords(fw::TextArea& area)
{
    QCoreApplication::processEvents();
    std::vector<std::string> words;
    for (QTextBlock block = editOf(area).document()->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words.push_back(block.text().mid(range.start, range.length).toStdString());
    return words;
}

TEST_F(HelpWindow, AMisspeltWordTypedIsUnderlinedAndTheHelpTextHasNone)
{
    Help& help = Help::Instance();
    fw::TextArea& area = help.TextArea1();
    EXPECT_EQ(underlinedWords(area), std::vector<std::string>{});
    help.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help.NativeWindow()));
    QTest::keyClicks(area.NativeWidget(), "Teh bingo nmubers ");
    EXPECT_EQ(underlinedWords(area), (std::vector<std::string>{"Teh", "nmubers"}));
}

}  // namespace
