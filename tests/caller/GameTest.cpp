#include "CallerWindowTest.h"
#include "ComboBox.h"
#include "FakeSpeechDaemon.h"
#include "Label.h"
#include "PressRoutes.h"
#include "SettingsFile.h"
#include "Slider.h"
#include "SystemVoice.h"
#include "Timer.h"

#include <QElapsedTimer>

#include <chrono>
#include <numeric>
#include <set>

namespace {

using Game = CallerWindowTest;

struct StateRow {
    const char* name;
    int timerMode;
    bool startEnabled;
    bool pauseShown;
    const char* pauseCaption;
    bool pauseEnabled;
    bool clearShown;
    bool listEnabled;
    const char* defaultButton;
};

constexpr StateRow Ready{"Ready", fw::Timer::Off, true, false, "", true, false, true, "StartGame"};
constexpr StateRow Running{"Running", fw::Timer::Multiple, false, true, "Pause", true, true, false, "PauseContinue"};
constexpr StateRow Paused{"Paused", fw::Timer::Off, false, true, "Continue", true, true, true, "PauseContinue"};
constexpr StateRow Over{"Over", fw::Timer::Off, false, true, "Pause", false, true, false, "ClearGame"};

void expectState(const Window1& w, const StateRow& row)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(w.Timer1().Mode(), row.timerMode);
    EXPECT_EQ(w.StartGame().Enabled(), row.startEnabled);
    EXPECT_EQ(w.PauseContinue().Visible(), row.pauseShown);
    EXPECT_EQ(w.PauseContinue().Caption(), row.pauseCaption);
    if (row.pauseShown) {
        EXPECT_EQ(w.PauseContinue().Enabled(), row.pauseEnabled);
    }
    EXPECT_EQ(w.ClearGame().Visible(), row.clearShown);
    if (row.clearShown) {
        EXPECT_TRUE(w.ClearGame().Enabled());
    }
    EXPECT_EQ(w.ComboBox1().Enabled(), row.listEnabled);
    for (fw::PushButton* button : {&w.StartGame(), &w.PauseContinue(), &w.ClearGame()})
        EXPECT_EQ(button->Default(), button->Name() == row.defaultButton) << button->Name();
    EXPECT_EQ(w.ThisCall().Text() == "Ready", std::string(row.name) == "Ready");
}

bool isPermutation(const std::vector<int>& order)
{
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(Module1::BallCount);
    std::iota(expected.begin(), expected.end(), 0);
    return sorted == expected;
}

void expectFreshBoard(const Window1& w)
{
    for (int v = 0; v < Module1::BallCount; ++v) {
        EXPECT_EQ(w.Digit(v).TextColor(), fw::RGB(100, 100, 100)) << v;
        EXPECT_FALSE(w.Digit(v).Bold()) << v;
    }
    EXPECT_EQ(w.NoBalls().Text(), "0");
    EXPECT_EQ(Module1::Plays, 75);
    EXPECT_EQ(Module1::Balls, 0);
    EXPECT_TRUE(isPermutation(Module1::NumberSet));
}

TEST_F(Game, OpensInTheReadyStateWithAShuffledDrawOrder)
{
    Window1& w = window();
    expectState(w, Ready);
    expectFreshBoard(w);
    EXPECT_EQ(shuffle.calls, 1);
    EXPECT_EQ(Module1::NumberSet.front(), 74);  // the scripted shuffle reversed 0..74
    EXPECT_EQ(speech.restartedAfter, std::vector<std::size_t>{0}) << "the voice is made ready before the first call";
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 43);
    EXPECT_TRUE(w.Dummy().HasFocus());
    const char* letters[] = {"B", "I", "N", "G", "O"};
    fw::Label* labels[] = {&w.StaticText1(), &w.StaticText2(), &w.StaticText3(), &w.StaticText4(), &w.StaticText5()};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(labels[i]->Text(), letters[i]);
}

TEST_F(Game, AGameCalledToItsEndCallsEveryNumberOnceAndEndsOver)
{
    Window1& w = window();
    click(w.StartGame());
    std::set<int> called = {Module1::MyNumber};
    for (int tick = 1; tick < 75; ++tick) {
        expectState(w, Running);
        w.Timer1_Action(w.Timer1());
        called.insert(Module1::MyNumber);
    }
    EXPECT_EQ(called.size(), 75u);
    EXPECT_EQ(*called.begin(), 1);
    EXPECT_EQ(*called.rbegin(), 75);
    EXPECT_EQ(w.NoBalls().Text(), "75");
    EXPECT_EQ(Module1::Plays, 0);
    expectState(w, Over);
    for (int v = 0; v < 75; ++v)
        EXPECT_TRUE(w.Digit(v).Bold()) << v;
    EXPECT_EQ(speech.spoken.size(), 75u);
}

TEST_F(Game, StartGameAndContinueCallAtOnceAndPauseStopsTheCalls)
{
    Window1& w = window();
    click(w.StartGame());
    expectState(w, Running);
    EXPECT_EQ(Module1::Balls, 1);
    EXPECT_EQ(w.NoBalls().Text(), "1");
    EXPECT_EQ(w.ThisCall().Text(), "B 1");  // the reversed order ends with value 0
    click(w.PauseContinue());
    expectState(w, Paused);
    EXPECT_EQ(Module1::Balls, 1);
    for (int round = 2; round <= 4; ++round) {
        click(w.PauseContinue());
        expectState(w, Running);
        EXPECT_EQ(Module1::Balls, round);
        click(w.PauseContinue());
        expectState(w, Paused);
        EXPECT_EQ(Module1::Balls, round);
    }
}

TEST_F(Game, ContinueAfterThe74thCallMakesThe75thAndEndsTheGame)
{
    Window1& w = window();
    click(w.StartGame());
    for (int tick = 1; tick < 74; ++tick)
        w.Timer1_Action(w.Timer1());
    click(w.PauseContinue());
    expectState(w, Paused);
    EXPECT_EQ(w.NoBalls().Text(), "74");
    click(w.PauseContinue());
    EXPECT_EQ(w.NoBalls().Text(), "75");
    expectState(w, Over);
}

TEST_F(Game, ClearGameAnsweredCancelLeavesTheGameRunning)
{
    Window1& w = window();
    click(w.StartGame());
    w.Timer1_Action(w.Timer1());
    const std::string lastCall = w.ThisCall().Text();
    boxes.Answer(2);
    click(w.ClearGame());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Are you sure that you want to clear the game?");
    EXPECT_EQ(boxes.shown[0].flags, 305);
    EXPECT_EQ(boxes.shown[0].title, "");
    expectState(w, Running);
    EXPECT_EQ(Module1::Balls, 2);
    EXPECT_EQ(w.ThisCall().Text(), lastCall);
    EXPECT_TRUE(speech.droppedAfter.empty());
}

TEST_F(Game, ClearGameAnsweredOkResetsToReadyWithAFreshDrawOrder)
{
    Window1& w = window();
    click(w.StartGame());
    w.Timer1_Action(w.Timer1());
    click(w.PauseContinue());
    w.SetLeft(120);
    w.SetTop(200);
    boxes.Answer(1);
    click(w.ClearGame());
    EXPECT_EQ(speech.droppedAfter, std::vector<std::size_t>{2}) << "the cleared game's calls still waiting";
    expectState(w, Ready);
    expectFreshBoard(w);
    EXPECT_FALSE(w.ClearGame().Enabled());
    EXPECT_EQ(w.ComboBox1().Text(), "(None)");
    EXPECT_EQ(shuffle.calls, 2);
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 43);
    click(w.StartGame());
    EXPECT_EQ(Module1::Balls, 1);
}

TEST_F(Game, ClearGameAfterTheEndStartsANewGame)
{
    Window1& w = window();
    click(w.StartGame());
    while (Module1::Plays > 0)
        w.Timer1_Action(w.Timer1());
    click(w.ClearGame());
    expectState(w, Ready);
    expectFreshBoard(w);
}

TEST_F(Game, ACallIsShownMarkedAndSpokenInTheCurrentColour)
{
    Window1& w = window();
    Module1::C = fw::RGB(8, 152, 1);
    callNext(42);
    click(w.StartGame());
    EXPECT_EQ(w.ThisCall().Text(), "N 42");
    EXPECT_EQ(Module1::MyNumber, 42);
    EXPECT_EQ(Module1::String1, "N-42. N4,2");
    EXPECT_EQ(speech.spoken, std::vector<std::string>{"N-42. N4,2"});
    EXPECT_EQ(speech.interrupts, std::vector<bool>{false});
    EXPECT_EQ(w.Digit(41).TextColor(), fw::RGB(8, 152, 1));
    EXPECT_TRUE(w.Digit(41).Bold());
    EXPECT_EQ(w.Digit(40).TextColor(), fw::RGB(100, 100, 100));
    callNext(7);
    w.Timer1_Action(w.Timer1());
    EXPECT_EQ(w.ThisCall().Text(), "B 7");
    EXPECT_EQ(speech.spoken.back(), "B-7. B,7");
}

TEST_F(Game, OtherLettersAreShownAndSpoken)
{
    SettingsFile::Settings settings = SettingsFile::Defaults();
    settings.letters = {"A", "B", "C", "D", "E"};
    startWith(settings);
    Window1& w = window();
    EXPECT_EQ(w.StaticText3().Text(), "C");
    callNext(42);
    click(w.StartGame());
    EXPECT_EQ(w.ThisCall().Text(), "C 42");
    EXPECT_EQ(speech.spoken.back(), "C-42. C4,2");
}

TEST_F(Game, WithSoundOffNothingIsSpokenButTheCallIsMade)
{
    SettingsFile::Settings settings = SettingsFile::Defaults();
    settings.sound = false;
    startWith(settings);
    Window1& w = window();
    callNext(42);
    click(w.StartGame());
    EXPECT_TRUE(speech.spoken.empty());
    EXPECT_TRUE(speech.restartedAfter.empty()) << "no voice made with sound off";
    EXPECT_EQ(Module1::String1, "N-42. N4,2");
    EXPECT_EQ(w.ThisCall().Text(), "N 42");
    EXPECT_TRUE(w.Digit(41).Bold());
}

TEST_F(Game, TheSliderSetsThePeriodOfTheRunningTimerAndTheSpeedLabel)
{
    Window1& w = window();
    click(w.StartGame());
    w.Slider1().SetValue(26000);
    EXPECT_EQ(w.Timer1().Period(), 5000);
    EXPECT_EQ(w.Speed().Text(), "5 Sec");
    EXPECT_EQ(w.Timer1().Mode(), fw::Timer::Multiple);
    EXPECT_EQ(Module1::Balls, 1);
    QTest::keyClick(w.Slider1().NativeWidget(), Qt::Key_Home);
    EXPECT_EQ(w.Slider1().Value(), 1000);
    EXPECT_EQ(w.Timer1().Period(), 30000);
    EXPECT_EQ(w.Speed().Text(), "30 Sec");
}

TEST_F(Game, TheRealTimerCallsOnePerPeriodAfterTheFirstCall)
{
    Window1& w = window();
    click(w.StartGame());
    w.Timer1().SetPeriod(30);
    EXPECT_EQ(Module1::Balls, 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return Module1::Balls >= 4; }, 5000));
    click(w.PauseContinue());
    const int paused = Module1::Balls;
    QTest::qWait(120);
    EXPECT_EQ(Module1::Balls, paused);
}

TEST_F(Game, TheHiddenButtonsOfTheReadyStateDoNothingByAnyRoute)
{
    Window1& w = window();
    for (const PressRoute& route : PressRoutes) {
        SCOPED_TRACE(route.name);
        for (fw::PushButton* hidden : {&w.PauseContinue(), &w.ClearGame()})
            pressAndSettle(route, *hidden);
        expectState(w, Ready);
        EXPECT_EQ(Module1::Balls, 0);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(Game, NoSequenceOfEventsCallsPastTheLastNumber)
{
    Window1& w = window();
    click(w.StartGame());
    using Event = void (*)(Window1&);
    const Event events[] = {
        [](Window1& w) { w.Timer1_Action(w.Timer1()); },
        [](Window1& w) { w.PauseContinue_Action(w.PauseContinue()); },
        [](Window1& w) { w.StartGame_Action(w.StartGame()); },
        [](Window1& w) { w.GetNumber(); },
    };
    std::set<int> called = {Module1::MyNumber};
    for (int round = 0; round < 60; ++round)
        for (const Event event : events) {
            ASSERT_NO_THROW(event(w));
            called.insert(Module1::MyNumber);
            ASSERT_LE(Module1::Balls, 75);
            ASSERT_GE(Module1::Plays, 0);
        }
    EXPECT_EQ(called.size(), 75u);
    EXPECT_EQ(w.NoBalls().Text(), "75");
    EXPECT_EQ(w.Timer1().Mode(), fw::Timer::Off) << "no calls are due with none left";
    EXPECT_FALSE(w.PauseContinue().Enabled());
    EXPECT_TRUE(w.ClearGame().Default());
    EXPECT_EQ(speech.spoken.size(), 75u);
}

// The calls from first to last kept to the schedule the first one set, one
// period after another, within the milliseconds allowed either way. The
// precision of the calls is the benchmark's to measure; these bounds leave
// room for a busy machine and catch the gross faults named where they are
// set.
void expectOnSchedule(const std::vector<RecordingSpeech::Clock::time_point>& times, std::size_t first,
                      std::size_t last, int period, double earlyAllowed, double lateAllowed)
{
    for (std::size_t i = first + 1; i <= last; ++i) {
        const double since = std::chrono::duration<double, std::milli>(times.at(i) - times.at(first)).count();
        const double deviation = since - static_cast<double>((i - first) * period);
        EXPECT_GE(deviation, -earlyAllowed) << "tick " << i - first;
        EXPECT_LE(deviation, lateAllowed) << "tick " << i - first;
    }
}

// The caller window with its calling timer at the period given, and without
// its enlargement a second after it opens: the first repaints of a window
// the size of the screen would be timed with the calls.
Window1& timedWindow(Window1& w, int period)
{
    w.BloomTimer().SetMode(fw::Timer::Off);
    w.Timer1().SetPeriod(period);
    return w;
}

TEST_F(Game, EveryCallComesOnePeriodAfterTheLastTheFirstAfterStartAndContinueIncluded)
{
    constexpr int Period = 500;  // short enough to keep the test fast
    constexpr std::size_t CallsPerStretch = 3;
    Window1& w = timedWindow(window(), Period);
    auto callsMade = [this](std::size_t calls) {
        return QTest::qWaitFor([&] { return speech.times.size() >= calls; }, 10 * Period * CallsPerStretch);
    };
    click(w.StartGame());
    ASSERT_TRUE(callsMade(CallsPerStretch));
    click(w.PauseContinue());
    QTest::qWait(Period / 3);
    click(w.PauseContinue());
    ASSERT_TRUE(callsMade(2 * CallsPerStretch));
    click(w.PauseContinue());
    for (std::size_t stretch = 0; stretch < 2; ++stretch) {
        SCOPED_TRACE("stretch " + std::to_string(stretch));
        const std::size_t first = stretch * CallsPerStretch;
        // Continue resuming what was left of the paused period comes early by
        // up to a period; a tick missed comes a whole period late.
        expectOnSchedule(speech.times, first, first + CallsPerStretch - 1, Period, 0.3 * Period, 0.8 * Period);
    }
}

TEST_F(Game, WithAVoiceThatNeverAnswersTheGameCallsOnTimeAndTheProgramEndsPromptly)
{
    FakeSpeechDaemon daemon;
    speech.passOn = &fw::SpeechService::Real();
    constexpr int Period = 300;
    constexpr std::size_t Calls = 6;
    Window1& w = timedWindow(window(), Period);
    click(w.StartGame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return speech.times.size() >= Calls; }, 10 * Period * Calls));
    ASSERT_GT(daemon.Connections(), 0) << "the voice never tried to speak";
    // A voice that held the window even for the end's short wait at each
    // call would put the last call more than a second behind.
    expectOnSchedule(speech.times, 0, Calls - 1, Period, 0.3 * Period, 1000);
    click(w.PauseContinue());
    expectState(w, Paused);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(closeWindowInEventLoop(), 0);
    EXPECT_LT(clock.elapsed(), fw::SystemVoice::StopWaitMilliseconds + 2500) << "the end waits for the hung voice";
}

TEST_F(Game, ReturnPressesTheDefaultButton)
{
    Window1& w = window();
    w.Show();
    w.NativeWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.NativeWindow()));
    QTest::keyClick(w.NativeWindow()->focusWidget(), Qt::Key_Return);
    expectState(w, Running);
    QTest::keyClick(w.NativeWindow()->focusWidget(), Qt::Key_Return);
    expectState(w, Paused);
}

}  // namespace
