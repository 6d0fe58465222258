#include "ComboBox.h"
#include "Label.h"
#include "PopupMenu.h"
#include "PressRoutes.h"
#include "PushButton.h"
#include "Slider.h"
#include "Timer.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Controls : public ::testing::Test {
protected:
    void TearDown() override { closeAndFlush(*window); }

    fw::Window* window = new fw::Window();
};

TEST_F(Controls, ATimerTicksOnePeriodAfterItsStartAndASingleOneOnce)
{
    auto& repeating = window->AddControl<fw::Timer>("Repeating");
    auto& single = window->AddControl<fw::Timer>("Single");
    int repeats = 0;
    int singles = 0;
    QElapsedTimer clock;
    qint64 firstTick = -1;
    repeating.Action = [&](fw::Timer&) {
        if (firstTick < 0)
            firstTick = clock.elapsed();
        ++repeats;
    };
    single.Action = [&](fw::Timer&) { ++singles; };
    repeating.SetPeriod(80);
    single.SetPeriod(20);
    clock.start();
    repeating.SetMode(fw::Timer::Multiple);
    single.SetMode(fw::Timer::Single);
    EXPECT_EQ(repeats, 0);
    // Generous: a loaded machine runs timers late, a timer that never
    // repeats never gets there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return repeats >= 3; }, 10000));
    EXPECT_GE(firstTick, 70);
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(single.Mode(), fw::Timer::Off);
    repeating.SetMode(fw::Timer::Off);
    const int stopped = repeats;
    QTest::qWait(200);
    EXPECT_EQ(repeats, stopped);
}

TEST_F(Controls, APeriodChangeTakesEffectOnTheRunningTimer)
{
    auto& timer = window->AddControl<fw::Timer>("Timer");
    int ticks = 0;
    timer.Action = [&](fw::Timer&) { ++ticks; };
    timer.SetPeriod(60000);
    timer.SetMode(fw::Timer::Multiple);
    timer.SetPeriod(20);
    // Still on the old period, the second tick would take two minutes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 10000));
}

TEST_F(Controls, ASliderReportsEveryValueSetAlsoAnUnchangedOneAndUserMoves)
{
    auto& slider = window->AddControl<fw::Slider>("Slider");
    slider.SetRange(1000, 26000);
    slider.SetValue(7000);
    std::vector<int> reported;
    slider.ValueChanged = [&](fw::Slider& s) { reported.push_back(s.Value()); };
    slider.SetValue(7000);
    slider.SetValue(8000);
    QTest::keyClick(slider.NativeWidget(), Qt::Key_End);
    EXPECT_EQ(reported, (std::vector<int>{7000, 8000, 26000}));
}

TEST_F(Controls, ReturnPressesTheFocusedOrElseTheDefaultButtonAndEscapeTheCancelButton)
{
    auto& ok = window->AddControl<fw::PushButton>("OK");
    auto& cancel = window->AddControl<fw::PushButton>("Cancel");
    auto& other = window->AddControl<fw::PushButton>("Other");
    std::vector<std::string> pressed;
    for (fw::PushButton* button : {&ok, &cancel, &other})
        button->Action = [&](fw::PushButton& b) { pressed.push_back(b.Name()); };
    other.SetDefault(true);
    ok.SetDefault(true);
    cancel.SetCancel(true);
    EXPECT_FALSE(other.Default());
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->NativeWindow()));
    QTest::keyClick(window->NativeWindow(), Qt::Key_Return);
    QTest::keyClick(window->NativeWindow(), Qt::Key_Escape);
    cancel.SetFocus();
    QTest::keyClick(window->NativeWindow(), Qt::Key_Return);
    ok.SetEnabled(false);
    window->NativeWindow()->focusWidget()->clearFocus();
    QTest::keyClick(window->NativeWindow(), Qt::Key_Return);
    other.SetFocus();
    QTest::keyClick(window->NativeWindow(), Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"OK", "Cancel", "Cancel", "Other"}));
}

class ButtonPresses : public Controls, public ::testing::WithParamInterface<PressRoute> {};

TEST_P(ButtonPresses, OnlyAShownAndEnabledButtonActs)
{
    struct State {
        const char* name;
        bool visible;
        bool enabled;
        int actions;
    };
    auto& button = window->AddControl<fw::PushButton>("Button");
    button.SetCaption("Press");
    int actions = 0;
    button.Action = [&](fw::PushButton&) { ++actions; };
    for (const State& state : {State{"Hidden", false, true, 0}, State{"Disabled", true, false, 0},
                               State{"HiddenAndDisabled", false, false, 0}, State{"ShownAndEnabled", true, true, 1}}) {
        SCOPED_TRACE(state.name);
        actions = 0;
        button.SetVisible(state.visible);
        button.SetEnabled(state.enabled);
        pressAndSettle(GetParam(), button);
        EXPECT_EQ(actions, state.actions);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, ButtonPresses, ::testing::ValuesIn(PressRoutes),
                         [](const ::testing::TestParamInfo<PressRoute>& info) { return std::string(info.param.name); });

TEST_F(Controls, AComboBoxReportsPicksTypingAndTextSetByCode)
{
    auto& list = window->AddControl<fw::ComboBox>("List");
    list.AddRow("(None)");
    list.AddRow("Kite");
    list.SetListIndex(0);
    std::vector<std::string> texts;
    list.TextChanged = [&](fw::ComboBox& c) { texts.push_back(c.Text()); };
    list.SetListIndex(1);
    list.SetText("(None)");
    EXPECT_EQ(list.ListIndex(), 0);
    QTest::keyClicks(list.NativeWidget(), "x");
    EXPECT_EQ(texts, (std::vector<std::string>{"Kite", "(None)", "(None)x"}));
    EXPECT_EQ(list.ListCount(), 2);
}

TEST_F(Controls, ADisabledOrHiddenComboBoxReportsOnlyWhatCodeChanges)
{
    auto& list = window->AddControl<fw::ComboBox>("List");
    list.AddRow("(None)");
    list.AddRow("Kite");
    std::vector<std::string> texts;
    list.TextChanged = [&](fw::ComboBox& c) { texts.push_back(c.Text()); };
    window->Show();
    auto* combo = static_cast<QComboBox*>(list.NativeWidget());
    for (const bool hide : {false, true}) {
        list.SetEnabled(hide);
        list.SetVisible(!hide);
        // The routes by which an accessibility tool edits or picks.
        combo->lineEdit()->setText("Kite");
        combo->setCurrentIndex(0);
        list.SetText("Kite");
        list.SetListIndex(0);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Kite", "(None)", "Kite", "(None)"}));
}

TEST_F(Controls, LabelsKeepTextColourAndFont)
{
    auto& label = window->AddControl<fw::Label>("Label");
    label.SetText("G 88");
    label.SetTextColor(fw::RGB(242, 0, 255));
    label.SetTextFont("Helvetica Neue");
    label.SetTextSize(60);
    label.SetBold(true);
    EXPECT_EQ(label.Text(), "G 88");
    EXPECT_EQ(label.TextColor(), fw::RGB(242, 0, 255));
    EXPECT_EQ(label.NativeWidget()->font().family(), "Liberation Sans");
    EXPECT_EQ(label.NativeWidget()->font().pixelSize(), 60);
    EXPECT_TRUE(label.NativeWidget()->font().bold());
    EXPECT_EQ(label.NativeWidget()->palette().color(QPalette::WindowText), QColor(242, 0, 255));
}

TEST_F(Controls, APopupMenuTakesAChoiceFromItsListButNoTyping)
{
    auto& popup = window->AddControl<fw::PopupMenu>("Letter");
    for (const char* row : {"A", "B", "C"})
        popup.AddRow(row);
    EXPECT_EQ(popup.ListIndex(), 0);
    EXPECT_EQ(popup.Text(), "A");
    popup.SetListIndex(2);
    EXPECT_EQ(popup.Text(), "C");
    QTest::keyClicks(popup.NativeWidget(), "bx");
    EXPECT_EQ(popup.Text(), "B");
    EXPECT_EQ(popup.ListCount(), 3);
    EXPECT_EQ(popup.List(1), "B");
    EXPECT_EQ(static_cast<QComboBox*>(popup.NativeWidget())->lineEdit(), nullptr);
}

// Text that looks like markup shows as typed, at its full width.
TEST_F(Controls, ALabelShowsMarkupAsPlainText)
{
    auto& label = window->AddControl<fw::Label>("Letter");
    for (const std::string text : {"<u>B</u>", "<b>N</b>", "&amp;", "<img src=x>"}) {
        label.SetText(text);
        auto* shown = static_cast<QLabel*>(label.NativeWidget());
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(shown->textFormat(), Qt::PlainText);
        EXPECT_GE(shown->sizeHint().width(), shown->fontMetrics().horizontalAdvance(QString::fromStdString(text)));
    }
}

}  // namespace
