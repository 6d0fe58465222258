/*
 * Exercises fw::Window: one shared instance per window class through SingleWindow, the order of
 * its creation hooks, deferred deletion, quitting, geometry of the content area, mouse routing and
 * menus. Sample pushes a name into the global events list from each overridden hook and from its
 * controls, so tests assert on call order. The Windows fixture empties that list and closes any
 * Sample left over. Many tests queue their steps with QTimer::singleShot(0) so they run inside an
 * event loop the test then turns, through qWaitFor or QApplication::exec. The Menus fixture adds a
 * File menu holding a print item and a quit item.
 */
#include "Application.h"
#include "Canvas.h"
#include "ComboBox.h"
#include "FinishBeforeQuit.h"
#include "MenuBar.h"
#include "MenuHandlers.h"
#include "MessageDialog.h"
#include "QuitMenuItem.h"
#include "RecordingMessageBoxes.h"
#include "Screen.h"
#include "Rectangle.h"
#include "ScriptedPrinter.h"
#include "Seam.h"
#include "Services.h"
#include "SingleWindow.h"
#include "Slider.h"
#include "TextArea.h"
#include "Timer.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Shared by every Sample hook and control handler; Windows::SetUp empties it so each test sees
// only its own calls.
std::vector<std::string> events;

class Sample final : public fw::Window {
public:
    static Sample& Instance() { return fw::SingleWindow<Sample>::Instance(); }

    // Set inside Event_Open, to show that Instance() called during opening returns the window
    // being built and not a second one.
    Sample* seenDuringOpen = nullptr;

protected:
    void Layout() override
    {
        events.push_back("Layout");
        SetWidth(300);
        SetHeight(200);
        // The minimum size is why SetWidth(100) and SetHeight(100) leave the window at 300 by 200.
        SetMinimumSize(300, 200);
    }

    void CreateControls() override
    {
        events.push_back("CreateControls");
        // Controls go in creation order: Cell 0, Cover, Cell 1, Slider, Notes, so Cell 1 is
        // Controls().at(2).
        auto& below = AddControl<fw::Rectangle>("Cell", 0);
        below.SetBounds(10, 10, 30, 30);
        below.SetFillColor(fw::RGB(0, 0, 0));
        auto& canvas = AddControl<fw::Canvas>("Cover");
        // The canvas spans 0 to 100 on both axes, covering both cells at 10 to 40 and 50 to 80.
        canvas.SetBounds(0, 0, 100, 100);
        canvas.MouseDown = [](fw::Canvas&, int x, int y) {
            events.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
            return true;
        };
        AddControl<fw::Rectangle>("Cell", 1).SetBounds(50, 50, 30, 30);
        auto& slider = AddControl<fw::Slider>("Slider");
        slider.SetRange(0, 100);
        // The value is set before ValueChanged is assigned, so creation records no ValueChanged.
        slider.SetValue(70);
        slider.ValueChanged = [](fw::Slider&) { events.push_back("ValueChanged"); };
        auto& notes = AddControl<fw::TextArea>("Notes");
        notes.SetBounds(200, 150, 90, 40);
        // Recorded after CreateControls and before the window's own Open.
        notes.Open = [](fw::TextArea&) { events.push_back("Notes Open"); };
    }

    void Event_Open() override
    {
        events.push_back("Open");
        seenDuringOpen = &Instance();
    }

    void AddMenuHandlers() override { events.push_back("AddMenuHandlers"); }
    void Event_Close() override { events.push_back("Close"); }
    void Event_Resized() override { events.push_back("Resized " + std::to_string(Width())); }
};

class Windows : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    void TearDown() override
    {
        if (fw::SingleWindow<Sample>::Exists())
            closeAndFlush(Sample::Instance());
    }
};

TEST_F(Windows, TheFirstUseMakesTheWindowAndLaterUsesReturnIt)
{
    Sample& first = Sample::Instance();
    EXPECT_EQ(&Sample::Instance(), &first);
    EXPECT_EQ(first.seenDuringOpen, &first);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Layout", "CreateControls", "Notes Open", "Open", "AddMenuHandlers"}));
    EXPECT_EQ(first.ControlByName<fw::Slider>("Slider").Value(), 70);
    EXPECT_EQ(&first.ControlByNameIndex<fw::Rectangle>("Cell", 1), first.Controls().at(2));
    // "Cover" names a canvas, so asking for it as a slider throws.
    EXPECT_THROW(first.ControlByName<fw::Slider>("Cover"), std::logic_error);
}

TEST_F(Windows, CloseRunsTheCloseEventAndTheNextUseMakesAFreshWindow)
{
    Sample::Instance().Show();
    closeAndFlush(Sample::Instance());
    EXPECT_FALSE(fw::SingleWindow<Sample>::Exists());
    EXPECT_EQ(events.back(), "Close");
    EXPECT_TRUE(fw::Window::OpenWindows().empty());
    Sample::Instance();
    // A second Open shows the later Instance() built a new window.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Open"), 2);
}

// A handler may belong to a window that is closed while it runs: in the
// nested event loop of a modal box, in the turns a long piece of work gives
// the event loop, or by the handler itself. The window must outlive the
// handler, and go once no handler is left on the stack.
TEST_F(Windows, AWindowClosedWhileAHandlerRunsIsDeletedOnlyOnceTheHandlerHasReturned)
{
    RecordingMessageBoxes boxes;
    ScriptedPrinter printer(ScriptedPrinter::Answer::Cancel);
    // The seams put the recording box and the printer that cancels in place of the real services
    // for this scope.
    const fw::ScopedSeam<fw::MessageBoxService> boxesSeam{boxes};
    const fw::ScopedSeam<fw::PrinterService> printerSeam{printer};
    QPointer<QWidget> native;
    const auto closeMeanwhile = [] {
        Sample::Instance().Close();
        // Runs one turn of the event loop while the box or dialog still holds the stack.
        QCoreApplication::processEvents();  // a turn of the box's own event loop
    };
    boxes.whileShown = closeMeanwhile;
    printer.whileOpen = closeMeanwhile;
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"message box", [] { fw::MsgBox("Sure?"); }},
        {"message dialog", [] { fw::MessageDialog().ShowModal(); }},
        {"print dialog", [] { fw::OpenPrinterDialog(); }},
        {"turns of a long piece of work",
         [&] {
             // Closes first and then gives the loop five turns, as a long task does.
             closeMeanwhile();
             for (int turn = 0; turn < 5; ++turn)
                 fw::DoEvents();
         }},
    };
    for (const auto& [what, handler] : handlers) {
        Sample::Instance().Show();
        native = Sample::Instance().NativeWindow();
        bool stillThereAtTheEnd = false;
        // Queued so the handler runs from the event loop that qWaitFor turns, as a real handler
        // would.
        QTimer::singleShot(0, [&] {
            handler();
            // Read once the handler has returned: the window must still exist at that point.
            stillThereAtTheEnd = !native.isNull();
        });
        // Then the deferred deletion must come, within 5 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&native] { return native.isNull(); }, 5000)) << what << ": then it is deleted";
        EXPECT_TRUE(stillThereAtTheEnd) << what << ": the window is still there when the handler ends";
        EXPECT_FALSE(fw::SingleWindow<Sample>::Exists()) << what;
    }
}

// A closed window waits for its deletion; meanwhile none of its timers may
// tick, or a tick could reach it (or make it anew through its getter) after
// the user closed it.
TEST_F(Windows, AClosedWindowsTimersStopAtItsClose)
{
    auto& timer = Sample::Instance().AddControl<fw::Timer>("Ticker");
    int ticks = 0;
    timer.Action = [&ticks](fw::Timer&) { ++ticks; };
    // A 1 ms repeating timer ticks on nearly every turn, so any tick after the close would show.
    timer.SetPeriod(1);
    timer.SetMode(fw::Timer::Multiple);
    QTimer::singleShot(0, [&] {
        Sample::Instance().Close();
        const int atClose = ticks;
        // Turns the loop for 50 ms while the window is closed but not yet deleted.
        QTest::qWait(50);  // turns in which the window is closed but not yet deleted
        EXPECT_EQ(ticks, atClose);
    });
    EXPECT_TRUE(QTest::qWaitFor([] { return fw::Window::OpenWindows().empty(); }, 5000));
    EXPECT_FALSE(fw::SingleWindow<Sample>::Exists());
}

// A close from the desktop while a modal box is up would be dropped by Qt:
// the box ends as its Cancel would and the window then closes as usual.
TEST_F(Windows, ACloseFromTheDesktopEndsTheModalBoxThenClosesTheWindow)
{
    Sample::Instance().Show();
    int answer = 0;
    QTimer::singleShot(0, [&answer] {
        // Queued before the box opens, so it runs inside the box's own event loop.
        QTimer::singleShot(0, [] { Sample::Instance().CloseFromDesktop(); });
        // Should the box stay, it ends after a while and the test fails instead of hanging.
        QTimer::singleShot(10000, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        // Blocks in the box until the desktop close ends it.
        answer = fw::Seam<fw::MessageBoxService>::Current().Show("Clear the game?", 1, "");
    });
    // The 8 second wait ends before the 10 second fallback, so a box that stays makes this fail
    // rather than hang.
    EXPECT_TRUE(QTest::qWaitFor([] { return !fw::SingleWindow<Sample>::Exists(); }, 8000));
    EXPECT_EQ(answer, 2) << "Cancel";
    EXPECT_EQ(std::count(events.begin(), events.end(), "Close"), 1);
}

// Window managers let the user minimize even a window without that button.
TEST_F(Windows, ShowAndSetFocusBringBackAWindowTheUserMinimized)
{
    Sample& window = Sample::Instance();
    // Loops over two member-function pointers so both ways of bringing the window back get the
    // same check.
    for (void (fw::Window::*bringBack)() : {&fw::Window::Show, &fw::Window::SetFocus}) {
        window.Show();
        window.NativeWindow()->showMinimized();
        ASSERT_TRUE(window.NativeWindow()->isMinimized());
        (window.*bringBack)();
        EXPECT_FALSE(window.NativeWindow()->isMinimized());
        EXPECT_TRUE(window.NativeWindow()->isVisible());
    }
}

TEST_F(Windows, QuitClosesTheOpenWindowsThenEndsTheLoopWithItsCode)
{
    Sample::Instance().Show();
    QTimer::singleShot(0, [] { fw::Quit(3); });
    // exec returns the code given to Quit, after the windows have closed.
    EXPECT_EQ(QApplication::exec(), 3);
    EXPECT_EQ(events.back(), "Close");
    EXPECT_FALSE(fw::SingleWindow<Sample>::Exists());
}

// A quit asked for while work that must finish first runs closes the
// windows at once; a message box the work then shows still waits for its
// answer, and the loop ends with the code once the work is done.
TEST_F(Windows, QuitDuringWorkThatMustFinishEndsTheLoopOnlyOnceItHas)
{
    Sample::Instance().Show();
    bool closedAtOnce = false;
    bool boxAnswered = false;
    QTimer::singleShot(0, [&] {
        // Kept alive until this lambda returns, so the loop may end only after the modal dialog
        // below has been answered.
        const fw::FinishBeforeQuit work;
        fw::Quit(4);
        // Quit must close the windows at once even while the work runs.
        closedAtOnce = !fw::SingleWindow<Sample>::Exists();
        // Queued before exec, so it runs inside the dialog's loop and closes the dialog.
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxAnswered = true;
                box->close();
            }
        });
        QDialog box;
        box.setModal(true);
        box.exec();
    });
    EXPECT_EQ(QApplication::exec(), 4);
    EXPECT_TRUE(closedAtOnce);
    EXPECT_TRUE(boxAnswered);
}

TEST_F(Windows, ACanvasTakesEveryPressWithinItWhileTheCellsBeneathStayVisible)
{
    Sample& window = Sample::Instance();
    window.Show();
    QWidget* content = window.ContentWidget();
    // 20,20 lies over Cell 0, 45,45 between the cells, 60,60 over Cell 1; each must reach the
    // canvas.
    for (QPoint at : {QPoint(20, 20), QPoint(45, 45), QPoint(60, 60)}) {
        QWidget* hit = content->childAt(at);
        // The point is mapped into the hit widget's own coordinates before clicking.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(content, at));
    }
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"MouseDown 20,20", "MouseDown 45,45", "MouseDown 60,60"}));
    // 25,25 lies inside the black Cell 0, so the canvas must not paint over the cell beneath it.
    EXPECT_EQ(content->grab().toImage().pixelColor(25, 25), QColor(0, 0, 0));
}

TEST_F(Windows, PositionAndSizeAreThoseOfTheContentArea)
{
    Sample& window = Sample::Instance();
    window.Show();
    window.SetTop(43);
    window.SetLeft(0);
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 43);
    EXPECT_EQ(window.Width(), 300);
    EXPECT_EQ(window.Height(), 200);
    window.SetWidth(100);
    window.SetHeight(100);
    EXPECT_EQ(window.Width(), 300);
    EXPECT_EQ(window.Height(), 200);
    window.SetWidth(420);
    EXPECT_EQ(window.Width(), 420);
    // Bounds() gives the outer frame, so its top can only be at or above the content's top.
    EXPECT_LE(window.Bounds().top, window.Top());
}

TEST_F(Windows, AWindowOfFixedSizeKeepsItsSizeAndShowsNoMinimizeOrMaximizeButton)
{
    Sample& window = Sample::Instance();
    window.SetMinimizeButton(false);
    window.SetMaximizeButton(false);
    window.SetFixedSize(300, 200);
    window.Show();
    window.SetWidth(420);
    // Neither the fixed-size setter's rival nor a native resize may change the size.
    window.NativeWindow()->resize(500, 400);
    EXPECT_EQ(window.Width(), 300);
    EXPECT_EQ(window.Height(), 200);
    const Qt::WindowFlags flags = window.NativeWindow()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // A new fixed size still takes effect.
    window.SetFixedSize(420, 250);
    EXPECT_EQ(window.Width(), 420);
    EXPECT_EQ(window.Height(), 250);
}

// A bar with one menu holding a plain item and a quit item.
class Menus : public Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        // Item(1) is the quit item, named after it is appended.
        auto file = std::make_unique<fw::MenuItem>();
        file->SetName("FileMenu");
        file->SetText("&File");
        auto print = std::make_unique<fw::MenuItem>();
        print->SetName("FilePrint");
        print->SetText("Print");
        print->SetKeyboardShortcut("Cmd+Shift+P");
        file->Append(std::move(print));
        file->Append(std::make_unique<fw::QuitMenuItem>());
        file->Item(1).SetName("FileQuit");
        bar.Append(std::move(file));
    }

    void TearDown() override
    {
        // Application-wide bindings would otherwise carry into later tests.
        fw::MenuHandlers::ForgetApplication();
        Windows::TearDown();
    }

    fw::MenuBar bar;
};

TEST_F(Menus, ItemsAreFoundByNameAnywhereInTheBar)
{
    // Lookup searches the whole tree; Child sees only direct children, so the nested print item is
    // not a child of the bar.
    EXPECT_EQ(bar.Lookup("FilePrint"), &bar.Item(0).Item(0));
    EXPECT_EQ(bar.Child("FileMenu"), &bar.Item(0));
    EXPECT_EQ(bar.Child("FilePrint"), nullptr);
    EXPECT_EQ(bar.Lookup("Nothing"), nullptr);
}

TEST_F(Menus, TheFrontmostWindowsBindingTakesPrecedenceOverTheApplications)
{
    std::vector<std::string> handled;
    fw::MenuHandlers::BindForApplication("FilePrint", [&] {
        handled.push_back("application");
        return false;
    });
    Sample& window = Sample::Instance();
    window.SetMenuBar(bar);
    window.AddMenuHandler("FilePrint", [&] {
        handled.push_back("window");
        return true;
    });
    fw::MenuItem& print = *bar.Lookup("FilePrint");
    // Triggered before the window shows, so the application binding handles it.
    print.Trigger();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.NativeWindow()));
    // Pressed as Control+Shift+P once the window is active; this time the window's handler runs.
    QTest::keyClick(window.NativeWindow(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(handled, (std::vector<std::string>{"application", "window"}));
}

TEST_F(Menus, ChoosingAnItemLeavesItsCheckMarkToTheProgram)
{
    fw::MenuItem& print = *bar.Lookup("FilePrint");
    print.SetCheckable(true);
    // Choosing a checkable item does not toggle it; the check stays where the program put it.
    print.NativeAction()->trigger();
    EXPECT_FALSE(print.Checked());
    EXPECT_FALSE(print.NativeAction()->isChecked());
    print.SetChecked(true);
    print.NativeAction()->trigger();
    EXPECT_TRUE(print.NativeAction()->isChecked());
}

TEST_F(Menus, OnlyACheckableItemShowsACheckBox)
{
    fw::MenuItem& print = *bar.Lookup("FilePrint");
    EXPECT_FALSE(print.Checkable());
    // The check is remembered while the item is not checkable and appears once it becomes so.
    print.SetChecked(true);
    EXPECT_FALSE(print.NativeAction()->isCheckable());
    EXPECT_FALSE(print.NativeAction()->isChecked());
    print.SetCheckable(true);
    EXPECT_TRUE(print.NativeAction()->isChecked());
}

// Qt's styles draw a separator's text as a section heading beside the line.
TEST_F(Menus, ASeparatorShowsAsALineWithoutItsText)
{
    fw::MenuItem line;
    line.SetText("-");
    EXPECT_TRUE(line.IsSeparator());
    // Text keeps "-" while the native action shows no text.
    EXPECT_EQ(line.Text(), "-");
    EXPECT_TRUE(line.NativeAction()->isSeparator());
    EXPECT_TRUE(line.NativeAction()->text().isEmpty());
    line.SetText("Print");
    EXPECT_FALSE(line.NativeAction()->isSeparator());
    EXPECT_EQ(line.NativeAction()->text(), "Print");
}

TEST_F(Menus, TheQuitItemClosesTheWindowsThenEndsTheProgram)
{
    Sample::Instance().Show();
    QTimer::singleShot(0, [this] { bar.Lookup("FileQuit")->NativeAction()->trigger(); });
    // The quit item ends the loop with code 0 after the windows close.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(events.back(), "Close");
    EXPECT_FALSE(fw::SingleWindow<Sample>::Exists());
}

struct EditCase {
    std::vector<const char*> items;
    std::string left;
};

// What each run of Edit items leaves of a typed "Kite".
const EditCase EditCases[] = {
    {{"EditSelectAll", "EditCut"}, ""},
    {{"EditSelectAll", "EditClear"}, ""},
    {{"EditClear"}, "Kite"},
    {{"EditSelectAll", "EditCut", "EditUndo"}, "Kite"},
    {{"EditSelectAll", "EditCopy", "EditPaste", "EditPaste"}, "KiteKite"},
};

// Types "Kite" into the text control, chooses each case's items and checks
// what is left.
template <class TextControl>
void expectEditCases(TextControl& text)
{
    // Each case starts from an empty control, gives it focus and types "Kite" into whatever widget
    // has focus.
    for (const EditCase& edit : EditCases) {
        text.SetText("");
        text.SetFocus();
        QTest::keyClicks(QApplication::focusWidget(), "Kite");
        for (const char* name : edit.items) {
            // A bare item with only a name has no bound handler, so the default Edit action
            // applies to the focused text.
            fw::MenuItem item;
            item.SetName(name);
            item.Trigger();
        }
        // The failure message names the case's last item. Paste twice over a full selection: the
        // first replaces "Kite", the second adds it again.
        EXPECT_EQ(text.Text(), edit.left) << edit.items.back();
    }
}

TEST_F(Menus, EditItemsWithoutAHandlerWorkOnTheFocusedText)
{
    Sample& window = Sample::Instance();
    // Added after the window is built, as a text field with its own edit behaviour.
    auto& field = window.AddControl<fw::ComboBox>("Field");
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.NativeWindow()));
    expectEditCases(field);
}

// The help window's text is a text area: every Edit item works on it too.
TEST_F(Menus, EditItemsWithoutAHandlerWorkOnTheFocusedTextArea)
{
    Sample& window = Sample::Instance();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.NativeWindow()));
    expectEditCases(window.ControlByName<fw::TextArea>("Notes"));
}

TEST_F(Windows, MaximizeMakesTheFrameCoverTheUsableScreenAreaAroundTheContent)
{
    Sample& window = Sample::Instance();
    window.Show();
    window.Maximize();
    const fw::ScreenArea screen = fw::Screen(0);
    // Waits until the frame fills the screen's available area.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const fw::Rect frame = window.Bounds();
            return frame.left == screen.AvailableLeft && frame.top == screen.AvailableTop
                   && frame.width == screen.AvailableWidth && frame.height == screen.AvailableHeight;
        },
        2000));
    const fw::Rect frame = window.Bounds();
    EXPECT_GE(window.Left(), frame.left);
    // The content starts strictly below the frame's top, under the title bar.
    EXPECT_GT(window.Top(), frame.top);
    EXPECT_LE(window.Left() + window.Width(), frame.left + frame.width);
    EXPECT_LE(window.Top() + window.Height(), frame.top + frame.height);
}

TEST_F(Windows, ResizedIsRaisedWhenTheContentSizeChangesAndNotWhenTheWindowFirstShows)
{
    Sample& window = Sample::Instance();
    window.Show();
    QCoreApplication::processEvents();
    window.SetLeft(30);
    QCoreApplication::processEvents();
    // Neither the first show nor a move may raise Resized.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Resized 300"), 0);
    window.SetWidth(420);
    ASSERT_TRUE(QTest::qWaitFor([] { return !events.empty() && events.back() == "Resized 420"; }, 2000));
    window.SetWidth(420);
    QCoreApplication::processEvents();
    // Setting the same width again raises nothing, so "Resized 420" appears once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Resized 420"), 1);
}

}  // namespace
