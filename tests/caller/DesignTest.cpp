#include "Canvas.h"
#include "ComboBox.h"
#include "Label.h"
#include "Module1.h"
#include "PushButton.h"
#include "RubberViews.h"
#include "Rectangle.h"
#include "Slider.h"
#include "Timer.h"
#include "Window1.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The caller window as its design makes it, before its Open event.
class Design : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Create();
        window.ApplyDesign();
    }

    Window1 window;
};

struct Place {
    int left, top, width, height;
};

Place placeOf(const fw::Control& control)
{
    return Place{control.Left(), control.Top(), control.Width(), control.Height()};
}

bool operator==(const Place& a, const Place& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

std::ostream& operator<<(std::ostream& out, const Place& p)
{
    return out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

TEST_F(Design, HoldsEveryControlUnderItsNameAndIndex)
{
    for (int i = 0; i < 75; ++i)
        EXPECT_EQ(window.Digit(i).Index(), i);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(window.Spot(i).Index(), i);
    const char* singles[] = {"StartGame", "PauseContinue", "ClearGame", "Timer1", "Slider1", "StaticText8",
                             "StaticText9", "StaticText10", "StaticText11", "ComboBox1", "StaticText12", "Cover",
                             "Speed", "NoBalls", "StaticText13", "ThisCall", "Dummy", "StaticText1",
                             "StaticText2", "StaticText3", "StaticText4", "StaticText5", "RubberViews1",
                             "BloomTimer"};
    EXPECT_EQ(window.Controls().size(), 124u);
    int named = 0;
    for (const fw::Control* control : window.Controls())
        named += std::count_if(std::begin(singles), std::end(singles),
                               [&](const char* name) { return control->Name() == name && control->Index() == -1; });
    EXPECT_EQ(named, static_cast<int>(std::size(singles)));
    EXPECT_EQ(&window.Digit(3), &window.Digit(3));
    EXPECT_EQ(&window.StartGame(), &window.StartGame());
}

TEST_F(Design, MakesTheControlsInTheirOrder)
{
    const std::vector<fw::Control*> all = window.Controls();
    EXPECT_EQ(all.front(), &window.Digit(74));
    EXPECT_EQ(all.at(74), &window.Digit(0));
    EXPECT_EQ(all.at(75), &window.StartGame());
    EXPECT_EQ(all.at(83), &window.Spot(0));
    EXPECT_EQ(all.at(87), &window.Cover());
    EXPECT_EQ(all.at(93), &window.Spot(1));
    EXPECT_EQ(all.at(116), &window.Spot(24));
    EXPECT_EQ(all.at(117), &window.StaticText1());
    EXPECT_EQ(all.at(122), &window.RubberViews1());
    EXPECT_EQ(all.back(), &window.BloomTimer());
}

TEST_F(Design, PlacesTheBoardCellsLabelsAndButtons)
{
    const struct {
        const fw::Control& control;
        Place place;
    } cases[] = {
        {window.Digit(0), {72, 31, 45, 52}},         {window.Digit(14), {702, 31, 45, 52}},
        {window.Digit(15), {72, 81, 45, 52}},        {window.Digit(30), {72, 133, 45, 52}},
        {window.Digit(74), {702, 234, 45, 52}},      {window.Spot(0), {296, 341, 30, 30}},
        {window.Spot(4), {420, 341, 30, 30}},        {window.Spot(5), {296, 372, 30, 30}},
        {window.Spot(12), {358, 403, 30, 30}},       {window.Spot(24), {420, 465, 30, 30}},
        {window.StaticText1(), {35, 31, 45, 52}},    {window.StaticText5(), {35, 234, 45, 52}},
        {window.NoBalls(), {92, 343, 100, 70}},      {window.ThisCall(), {524, 314, 198, 77}},
        {window.Speed(), {658, 503, 122, 28}},       {window.StaticText13(), {68, 326, 149, 20}},
        {window.StartGame(), {497, 408, 120, 21}},   {window.PauseContinue(), {584, 445, 82, 21}},
        {window.ClearGame(), {629, 408, 120, 21}},   {window.Slider1(), {529, 480, 195, 21}},
        {window.ComboBox1(), {44, 448, 199, 20}},    {window.Cover(), {296, 340, 154, 154}},
        {window.Dummy(), {-140, 532, 80, 20}},       {window.StaticText11(), {296, 502, 158, 30}},
        {window.RubberViews1(), {20, 513, 20, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeOf(c.control), c.place) << c.control.Name() << " " << c.control.Index();
}

TEST_F(Design, GivesTheDesignTextsFontsAndColours)
{
    EXPECT_EQ(window.Digit(0).Text(), "1");
    EXPECT_EQ(window.Digit(74).Text(), "75");
    EXPECT_EQ(window.Digit(74).TextSize(), 30);
    EXPECT_EQ(window.Digit(74).TextFont(), "Helvetica Neue");
    EXPECT_TRUE(window.Digit(74).Bold());
    EXPECT_EQ(window.ThisCall().Text(), "G 88");
    EXPECT_EQ(window.ThisCall().TextColor(), fw::RGB(0, 0, 255));
    EXPECT_EQ(window.NoBalls().TextSize(), 60);
    EXPECT_EQ(window.StaticText10().Text(), "Calling Speed");
    EXPECT_EQ(window.StaticText12().Text(), "Select Winning Pattern");
    EXPECT_EQ(window.StartGame().Caption(), "Start Game");
    EXPECT_TRUE(window.StartGame().Bold());
    EXPECT_EQ(window.Spot(7).FillColor(), fw::RGB(255, 255, 255));
    EXPECT_EQ(window.Spot(7).BorderColor(), fw::RGB(0, 0, 0));
    EXPECT_EQ(window.ComboBox1().ListCount(), 31);
    EXPECT_EQ(window.ComboBox1().Text(), "(None)");
    EXPECT_EQ(window.ComboBox1().List(30), "Railroad Tracks");
}

TEST_F(Design, MakingTheWindowRunsNoHandler)
{
    EXPECT_EQ(window.Timer1().Mode(), fw::Timer::Off);
    EXPECT_EQ(window.Timer1().Period(), 5000);
    EXPECT_EQ(window.Slider1().Value(), 7000);
    EXPECT_EQ(window.Speed().Text(), "10 Sec");
    EXPECT_FALSE(window.PauseContinue().Visible());
    EXPECT_TRUE(window.StartGame().Visible());
    EXPECT_TRUE(window.ClearGame().Visible());
    for (const fw::PushButton* button : {&window.StartGame(), &window.PauseContinue(), &window.ClearGame()}) {
        EXPECT_TRUE(button->Enabled());
        EXPECT_FALSE(button->Default());
        EXPECT_FALSE(button->Cancel());
    }
}

TEST_F(Design, TheWindowCannotBeMadeSmallerThanItsDesign)
{
    window.Show();
    EXPECT_EQ(window.Width(), 800);
    EXPECT_EQ(window.Height(), 552);
    window.SetWidth(500);
    window.SetHeight(300);
    EXPECT_EQ(window.Width(), 800);
    EXPECT_EQ(window.Height(), 552);
    EXPECT_EQ(window.Title(), "");
    EXPECT_FALSE(window.NativeWindow()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(Design, DummyLiesOutsideTheContentYetHoldsTheFocus)
{
    window.Show();
    EXPECT_LT(window.Dummy().Left() + window.Dummy().Width(), 0);
    window.Dummy().SetFocus();
    EXPECT_TRUE(window.Dummy().HasFocus());
    window.Slider1().SetFocus();
    EXPECT_FALSE(window.Dummy().HasFocus());
}

TEST_F(Design, CoverTakesPressesOverCellsAndGapsWhileTheCellsShowBeneath)
{
    window.Show();
    window.Spot(6).SetFillColor(fw::RGB(0, 0, 0));
    QWidget* content = window.ContentWidget();
    const QWidget* cover = window.Cover().NativeWidget();
    const QPoint overCell(296 + 31 + 15, 341 + 31 + 15);
    const QPoint gapBetweenCells(296 + 30, 341 + 10);
    const QPoint aboveTheFirstRow(300, 340);
    for (QPoint at : {overCell, gapBetweenCells, aboveTheFirstRow})
        EXPECT_EQ(content->childAt(at), cover) << at.x() << "," << at.y();
    const QImage picture = content->grab().toImage();
    EXPECT_EQ(picture.pixelColor(overCell), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(overCell + QPoint(31, 0)), QColor(255, 255, 255));
}

TEST_F(Design, TabMovesThroughTheButtonsSliderAndLists)
{
    const QWidget* expected[] = {window.PauseContinue().NativeWidget(), window.ClearGame().NativeWidget(),
                                 window.Slider1().NativeWidget(), window.ComboBox1().NativeWidget(),
                                 window.Dummy().NativeWidget()};
    const QWidget* at = window.StartGame().NativeWidget();
    for (const QWidget* next : expected) {
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || at->focusProxy())
            at = at->nextInFocusChain();
        EXPECT_EQ(at, next) << at->objectName().toStdString();
    }
}

}  // namespace
