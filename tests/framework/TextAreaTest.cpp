/*
 * Exercises fw::TextArea through its own text, selection and style calls, and through its
 * QTextEdit where only the native widget can show the behaviour (undo, paste, rendering). The
 * fixture gives each test a 300 by 200 window holding one black-text area and closes it
 * afterwards. styles() turns per-character style into a string by selecting each character alone,
 * so the tests compare whole styling at once. The cases cover line-break conversion, styling a
 * selection, the undo boundary left by the Open event, counting in characters, focus-dependent
 * selection drawing, Tab handling and pasting.
 */
#include "Color.h"
#include "Text.h"
#include "TextArea.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// SetUp gives the area this text colour, so styles() treats any other colour as coloured.
constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color Blue = fw::RGB(0, 0, 255);

class TextAreas : public ::testing::Test {
protected:
    void SetUp() override
    {
        window->SetWidth(300);
        window->SetHeight(200);
        // The area sits 10 pixels in from each edge of the 300 by 200 window: 10 + 280 + 10 = 300
        // and 10 + 180 + 10 = 200.
        area.SetBounds(10, 10, 280, 180);
        area.SetTextColor(Black);
    }
    void TearDown() override { closeAndFlush(*window); }

    // The start must be set first: SetSelStart empties the selection, and the length then reaches
    // from that start.
    void select(int start, int length)
    {
        area.SetSelStart(start);
        area.SetSelLength(length);
    }

    // The style of each character: 'B' blue and bold, 'b' only bold, 'c'
    // only coloured, '.' plain black.
    std::string styles()
    {
        std::string seen;
        // Len counts characters, so each position probed is one selectable character; the
        // selection is left on the last character afterwards.
        for (int i = 0; i < fw::Len(area.Text()); ++i) {
            select(i, 1);
            const bool coloured = area.SelTextColor() != Black;
            // For example, a bold character whose colour differs from Black gives 'B', and a plain
            // black one gives '.'.
            seen += area.SelBold() ? (coloured ? 'B' : 'b') : (coloured ? 'c' : '.');
        }
        return seen;
    }

    // Grabs the native widget as an image, so drawing with and without a visible selection can be
    // compared.
    QImage picture() const { return area.NativeWidget()->grab().toImage(); }

    fw::Window* window = new fw::Window();
    // Declared after window so it is initialised after it; the reference lives only as long as the
    // window does.
    fw::TextArea& area = window->AddControl<fw::TextArea>("Area");
};

TEST_F(TextAreas, LinesComeBackSeparatedByCarriageReturnsWhateverBreaksThemGoingIn)
{
    // All three break conventions must read back as single carriage returns: "\r\n\r\n" counts as
    // two breaks, not four.
    for (const char* given : {"one\rtwo\r\rthree", "one\ntwo\n\nthree", "one\r\ntwo\r\n\r\nthree"}) {
        area.SetText(given);
        EXPECT_EQ(area.Text(), "one\rtwo\r\rthree") << given;
    }
}

TEST_F(TextAreas, StylingASelectionColoursAndBoldsExactlyItsCharactersLineBreaksIncluded)
{
    // 21 characters: "Head:" takes 0 to 4, breaks sit at 5, 10 and 16, the second "Head:" takes 11
    // to 15.
    area.SetText("Head:\rbody\rHead:\rmore");
    select(0, 5);
    area.SetSelTextColor(Blue);
    area.SetSelBold(true);
    EXPECT_EQ(styles(), "BBBBB................");
    // Six characters from 11 reach the break at 16, which is why six 'b's show where the heading
    // has five letters.
    select(11, 6);
    area.SetSelBold(true);
    EXPECT_EQ(styles(), "BBBBB......bbbbbb....");
    select(11, 6);
    EXPECT_TRUE(area.SelBold());
    // From 10 the selection starts on the plain break, so mixed text reads as not bold.
    select(10, 6);
    EXPECT_FALSE(area.SelBold());
    EXPECT_EQ(area.SelTextColor(), Black);
    area.SetSelStart(0);
    // Setting new text while the cursor sits at the blue bold start must still give plain
    // characters, 9 of them.
    area.SetText("New:\rtext");
    EXPECT_EQ(styles(), ".........");
}

TEST_F(TextAreas, UndoReachesBackOnlyToTheTextAsItsOpenEventLeftIt)
{
    area.SetText("Head:\rbody");
    area.Open = [this](fw::TextArea&) {
        select(0, 5);
        area.SetSelTextColor(Blue);
        area.SetSelBold(true);
        area.SetSelStart(0);
    };
    area.RaiseOpen();
    auto& edit = *static_cast<QTextEdit*>(area.NativeWidget());
    // The styling done by the Open handler is not on the undo stack.
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    edit.textCursor().insertText("x");
    ASSERT_TRUE(edit.document()->isUndoAvailable());
    edit.undo();
    // The second undo finds nothing before Open to undo, so text and styles stay as Open left
    // them.
    edit.undo();
    EXPECT_EQ(area.Text(), "Head:\rbody");
    EXPECT_EQ(styles(), "BBBBB.....");
}

TEST_F(TextAreas, SettingTheStartLeavesNothingSelectedAndTheLengthReachesFromTheStart)
{
    area.SetText("Head:\rbody");
    select(2, 4);
    EXPECT_EQ(area.SelStart(), 2);
    EXPECT_EQ(area.SelLength(), 4);
    area.SetSelStart(7);
    EXPECT_EQ(area.SelStart(), 7);
    EXPECT_EQ(area.SelLength(), 0);
    // Only 2 characters lie past position 8 of the 10, so a length of 50 is cut to 2.
    select(8, 50);
    EXPECT_EQ(area.SelLength(), 2);
}

TEST_F(TextAreas, PositionsCountCharactersAsTheTextFunctionsDoNotBytes)
{
    const std::string before = "\xC3\xA9\xF0\x9F\x98\x80";  // é and an emoji
    area.SetText(before + "x\rab");
    // InStr is 1-based, so subtracting one gives the 0-based start of "x".
    select(fw::InStr(area.Text(), "x") - 1, 1);
    area.SetSelBold(true);
    EXPECT_EQ(area.SelStart(), fw::Len(before));
    EXPECT_EQ(area.SelLength(), 1);
    // styles() holds one byte per character, so substr by the character count lines up: "x", the
    // break, "a" and "b".
    EXPECT_EQ(styles().substr(fw::Len(before)), "b...");
}

TEST_F(TextAreas, TheSelectionIsHiddenWithoutTheFocusAndShownWithIt)
{
    area.SetHideSelection(true);
    area.SetText("A selected line of text");
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
    // Focus goes to the window so the area starts without it and the hidden selection must not
    // draw.
    window->NativeWindow()->setFocus();
    area.SetSelStart(0);
    const QImage unselected = picture();
    select(0, 10);
    EXPECT_EQ(picture(), unselected);
    area.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.HasFocus(); }, 10000));
    EXPECT_NE(picture(), unselected);
}

TEST_F(TextAreas, TabMovesTheFocusOnUnlessTabsAreAccepted)
{
    area.SetText("text");
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
    // The same key press is tried without and then with tab acceptance; without it Tab moves focus
    // and the text stays "text".
    for (const bool accept : {false, true}) {
        area.SetAcceptTabs(accept);
        area.SetFocus();
        area.SetSelStart(0);
        QTest::keyClick(area.NativeWidget(), Qt::Key_Tab);
        EXPECT_EQ(area.Text(), accept ? "\ttext" : "text") << accept;
    }
}

TEST_F(TextAreas, PastedTextTakesTheStyleWhereItLands)
{
    area.SetText("ab");
    area.SetSelStart(1);
    auto* data = new QMimeData;
    // The pasted HTML is bold and red, yet the landing point is plain black, so every character
    // must read '.'.
    data->setHtml("<b><span style=\"color:#ff0000\">XY</span></b>");
    data->setText("XY");
    QApplication::clipboard()->setMimeData(data);
    static_cast<QTextEdit*>(area.NativeWidget())->paste();
    EXPECT_EQ(area.Text(), "aXYb");
    EXPECT_EQ(styles(), "....");
}

// As on a desktop session where nothing was copied yet: the clipboard holds
// data of no format at all.
TEST_F(TextAreas, PastingAnEmptyClipboardLeavesTheText)
{
    area.SetText("ab");
    area.SetSelStart(1);
    QApplication::clipboard()->setMimeData(new QMimeData);
    static_cast<QTextEdit*>(area.NativeWidget())->paste();
    EXPECT_EQ(area.Text(), "ab");
}

}  // namespace
