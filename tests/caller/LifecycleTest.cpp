/*
 * Checks how the caller window is placed and sized over its life. It opens at its design size at
 * left 0, top 43. A single-shot BloomTimer of 1000 ms then enlarges it to the screen's usable
 * area, and a later Initialize moves it back without shrinking it. A resize rescales every placed
 * control in proportion to the new content size, then lays out StartGame and ClearGame beside
 * PauseContinue. layoutOf takes the design layout before Show so that later checks compare against
 * it, and resizeTo waits for each size to take hold before controls are read.
 */
#include "CallerDesign.h"
#include "CallerWindowTest.h"
#include "Label.h"
#include "PushButton.h"
#include "Screen.h"
#include "Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// One control's place and text size as layoutOf found them, kept so that a later layout can be
// compared against it.
struct DesignRecord {
    fw::Rect bounds;
    double textSize;
};

// Every control that has a place, with its place and text size.
std::map<fw::Control*, DesignRecord> layoutOf(const Window1& w)
{
    std::map<fw::Control*, DesignRecord> layout;
    for (fw::Control* control : w.Controls())
        if (control->NativeWidget())
            layout[control] = {{control->Left(), control->Top(), control->Width(), control->Height()},
                               control->TextSize()};
    return layout;
}

// Resizes the content area and lets the window take the new size.
void resizeTo(Window1& w, int width, int height)
{
    w.SetWidth(width);
    w.SetHeight(height);
    // qWaitFor keeps the event loop running until the window reports the new size, failing after
    // 10 seconds; as a gtest ASSERT inside a void helper, a failure returns only from resizeTo and
    // the test goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Width() == width && w.Height() == height; }, 10000));
    // Lets events queued by the size change be handled before the caller reads the controls.
    QCoreApplication::processEvents();
}

class Lifecycle : public CallerWindowTest {
protected:
    // The enlargement can only be seen on a screen larger than the window's
    // smallest size, as the tests' screen is.
    static bool screenTooSmall()
    {
        const fw::ScreenArea screen = fw::Screen(0);
        // Below 1000 by 800 of available area on screen 0 the tests that need the enlargement are
        // skipped.
        return screen.AvailableWidth < 1000 || screen.AvailableHeight < 800;
    }
};

bool coversUsableArea(const fw::Rect& frame, const fw::ScreenArea& screen)
{
    // All four edges must match exactly, so a frame one point off on any side keeps the wait below
    // going until it times out.
    return frame.left == screen.AvailableLeft && frame.top == screen.AvailableTop
           && frame.width == screen.AvailableWidth && frame.height == screen.AvailableHeight;
}

// Rounds to the nearest point, half away from zero: edge 45 at ratio 1.5 gives 67.5, which becomes
// 68.
int scaledEdge(int edge, double ratio) { return static_cast<int>(std::lround(edge * ratio)); }

TEST_F(Lifecycle, OpensAtLeft0Top43AndOneSecondLaterItsFrameCoversTheUsableScreenArea)
{
    if (screenTooSmall())
        GTEST_SKIP() << "needs a screen larger than the window's smallest size";
    const fw::ScreenArea screen = fw::Screen(0);
    // Started before the window's timer, so it never reads less than the
    // timer's time: on a busy machine only later, never earlier.
    QElapsedTimer sinceMade;
    sinceMade.start();
    Window1& w = window();
    w.Show();
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 43);
    EXPECT_EQ(w.Width(), CallerDesign::Width);
    EXPECT_EQ(w.Height(), CallerDesign::Height);
    EXPECT_EQ(w.BloomTimer().Mode(), fw::Timer::Single);
    EXPECT_EQ(w.BloomTimer().Period(), 1000);
    // Any change of width marks the enlargement, which the timer must not start before its 1000 ms
    // period.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Width() != CallerDesign::Width; }, 5000));
    EXPECT_GE(sinceMade.elapsed(), 1000) << "enlarged too early";
    ASSERT_TRUE(QTest::qWaitFor([&] { return coversUsableArea(w.Bounds(), screen); }, 10000));
    // The single-shot timer is off once it has fired.
    EXPECT_EQ(w.BloomTimer().Mode(), fw::Timer::Off);
    EXPECT_GT(w.Digit(74).Left(), CallerDesign::DigitLeft(74)) << "the controls follow the new size";
}

TEST_F(Lifecycle, AResetAfterTheEnlargementMovesTheWindowBackWithoutShrinkingIt)
{
    if (screenTooSmall())
        GTEST_SKIP() << "needs a screen larger than the window's smallest size";
    Window1& w = window();
    w.Show();
    // Firing the timer's action directly enlarges the window without waiting the second.
    w.BloomTimer_Action(w.BloomTimer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Width() > CallerDesign::Width; }, 10000));
    const int width = w.Width();
    const int height = w.Height();
    // Initialize must put the window back at 0, 43 but keep the enlarged size read just before.
    w.Initialize();
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 43);
    EXPECT_EQ(w.Width(), width);
    EXPECT_EQ(w.Height(), height);
}

TEST_F(Lifecycle, AResizeRescalesEveryControlInProportionAndThenReplacesStartGameAndClearGame)
{
    Window1& w = window();
    const auto design = layoutOf(w);
    w.Show();
    // So the design content size is 800 by 552.
    resizeTo(w, 1200, 690);  // 1.5 times across, 1.25 times down
    const double across = 1.5;
    const double down = 1.25;
    for (const auto& [control, was] : design) {
        SCOPED_TRACE(control->Name() + " " + std::to_string(control->Index()));
        // Edges are scaled rather than sizes, so each expected width or height is scaled far edge
        // minus scaled near edge and neighbouring controls keep sharing edges.
        const int left = scaledEdge(was.bounds.left, across);
        const int top = scaledEdge(was.bounds.top, down);
        const int right = scaledEdge(was.bounds.left + was.bounds.width, across);
        const int bottom = scaledEdge(was.bounds.top + was.bounds.height, down);
        // ClearGame is placed 14 below StartGame's top rather than at its own scaled top; every
        // control's height still follows the scaled edges.
        EXPECT_EQ(control->Top(), control == &w.ClearGame() ? w.StartGame().Top() + 14 : top);
        EXPECT_EQ(control->Height(), bottom - top);
        // The two buttons take their left and width from PauseContinue, which is checked after the
        // loop.
        if (control == &w.StartGame() || control == &w.ClearGame())
            continue;
        EXPECT_EQ(control->Left(), left);
        EXPECT_EQ(control->Width(), right - left);
        if (dynamic_cast<fw::Label*>(control)) {
            // A text size of 0 stands for 13; labels scale by the smaller ratio, so 13 becomes 13
            // × 1.25 = 16.25.
            const double size = was.textSize > 0 ? was.textSize : 13.0;
            EXPECT_DOUBLE_EQ(control->TextSize(), size * std::min(across, down));
        }
    }
    const fw::PushButton& pause = w.PauseContinue();
    EXPECT_EQ(w.StartGame().Left(), scaledEdge(CallerDesign::Button("StartGame").left, across));
    EXPECT_EQ(w.StartGame().Width(), pause.Width());
    EXPECT_EQ(w.ClearGame().Width(), pause.Width());
    EXPECT_EQ(w.ClearGame().Left(), pause.Left() + pause.Width());
    EXPECT_EQ(w.NoBalls().NativeWidget()->font().pixelSize(), 75);
    EXPECT_EQ(w.Digit(0).NativeWidget()->font().pixelSize(), 38);
}

TEST_F(Lifecycle, BackAtItsFirstSizeEveryControlStandsWhereItStartedButTheTwoButtons)
{
    Window1& w = window();
    const auto design = layoutOf(w);
    w.Show();
    // Resizing away first makes the return to the design size a real change.
    resizeTo(w, 1000, 900);
    resizeTo(w, CallerDesign::Width, CallerDesign::Height);
    for (const auto& [control, was] : design) {
        if (control == &w.StartGame() || control == &w.ClearGame())
            continue;
        SCOPED_TRACE(control->Name() + " " + std::to_string(control->Index()));
        EXPECT_EQ(control->Left(), was.bounds.left);
        EXPECT_EQ(control->Top(), was.bounds.top);
        EXPECT_EQ(control->Width(), was.bounds.width);
        EXPECT_EQ(control->Height(), was.bounds.height);
        EXPECT_EQ(control->TextSize(), was.textSize);
    }
    // At the design size the two buttons keep the rule seen after the rescale: 82 wide, ClearGame
    // 14 below StartGame's top of 408, and its left at 584 plus that width.
    EXPECT_EQ(w.StartGame().Width(), 82);
    EXPECT_EQ(w.ClearGame().Width(), 82);
    EXPECT_EQ(w.ClearGame().Top(), 408 + 14);
    EXPECT_EQ(w.ClearGame().Left(), 584 + 82);
}

}  // namespace
