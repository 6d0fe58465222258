#include "Label.h"
#include "PushButton.h"
#include "RubberViews.h"
#include "Screen.h"
#include "Timer.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A 300 x 200 window with a sized label, a label of the default size, a
// button, a timer and the kit.
class Kit : public ::testing::Test {
protected:
    void SetUp() override
    {
        window->SetWidth(300);
        window->SetHeight(200);
        title.SetBounds(10, 20, 100, 40);
        title.SetTextSize(20);
        caption.SetBounds(150, 100, 60, 20);
        button.SetBounds(110, 20, 90, 21);
        kit.SetBounds(0, 180, 20, 20);
    }

    void TearDown() override { closeAndFlush(*window); }

    // Gives the window a new size and has the kit follow it.
    void resizeTo(int width, int height)
    {
        window->SetWidth(width);
        window->SetHeight(height);
        kit.SizAll(*window, false, false);
    }

    fw::Window* window = new fw::Window();
    fw::Label& title = window->AddControl<fw::Label>("Title");
    fw::Label& caption = window->AddControl<fw::Label>("Caption");
    fw::PushButton& button = window->AddControl<fw::PushButton>("Button");
    fw::Timer& timer = window->AddControl<fw::Timer>("Timer");
    fw::RubberViews& kit = window->AddControl<fw::RubberViews>("Kit");
};

void expectBounds(const fw::Control& control, int left, int top, int width, int height)
{
    SCOPED_TRACE(control.Name());
    EXPECT_EQ(control.Left(), left);
    EXPECT_EQ(control.Top(), top);
    EXPECT_EQ(control.Width(), width);
    EXPECT_EQ(control.Height(), height);
}

TEST_F(Kit, RescalesEveryControlInProportionToTheReferenceSize)
{
    kit.Init(*window, 0, 0);
    resizeTo(600, 300);
    expectBounds(title, 20, 30, 200, 60);
    expectBounds(caption, 300, 150, 120, 30);
    expectBounds(button, 220, 30, 180, 32);
    expectBounds(kit, 0, 270, 40, 30);
}

TEST_F(Kit, LabelTextsFollowTheSmallerRatioAndButtonTextsKeepTheirSize)
{
    kit.Init(*window, 0, 0);
    resizeTo(600, 300);
    EXPECT_DOUBLE_EQ(title.TextSize(), 30.0);
    EXPECT_EQ(title.NativeWidget()->font().pixelSize(), 30);
    EXPECT_DOUBLE_EQ(caption.TextSize(), 13.0 * 1.5);
    EXPECT_EQ(button.TextSize(), 0.0);
}

TEST_F(Kit, BackAtTheReferenceSizeEveryControlIsAsItWas)
{
    kit.Init(*window, 0, 0);
    resizeTo(457, 333);
    resizeTo(300, 200);
    expectBounds(title, 10, 20, 100, 40);
    expectBounds(caption, 150, 100, 60, 20);
    expectBounds(button, 110, 20, 90, 21);
    EXPECT_EQ(title.TextSize(), 20.0);
    EXPECT_EQ(caption.TextSize(), 0.0);
}

TEST_F(Kit, AGivenReferenceSizeStandsForTheWindowsOwn)
{
    kit.Init(*window, 150, 100);
    kit.SizAll(*window, false, false);
    expectBounds(title, 20, 40, 200, 80);
}

TEST_F(Kit, DoesNothingBeforeInit)
{
    window->SetLeft(7);
    window->SetTop(9);
    resizeTo(600, 300);
    kit.CenterWindow();
    EXPECT_EQ(window->Left(), 7);
    EXPECT_EQ(window->Top(), 9);
    expectBounds(title, 10, 20, 100, 40);
    EXPECT_EQ(title.TextSize(), 20.0);
}

TEST_F(Kit, CentresTheWindowOnTheMainScreensUsableArea)
{
    kit.Init(*window, 0, 0);
    kit.CenterWindow();
    const fw::ScreenArea screen = fw::Screen(0);
    EXPECT_EQ(window->Left(), screen.AvailableLeft + (screen.AvailableWidth - 300) / 2);
    EXPECT_EQ(window->Top(), screen.AvailableTop + (screen.AvailableHeight - 200) / 2);
}

TEST_F(Kit, TakesNoFocus)
{
    EXPECT_EQ(kit.NativeWidget()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
