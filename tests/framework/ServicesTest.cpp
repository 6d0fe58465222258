#include "EventTurns.h"
#include "FakeSpeechDaemon.h"
#include "MessageBoxService.h"
#include "RecordingMessageBoxes.h"
#include "RecordingSpeech.h"
#include "ScriptedShuffle.h"
#include "Seam.h"
#include "Services.h"
#include "SpeechQueue.h"
#include "SpeechService.h"
#include "SystemVoice.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

TEST(Services, MessageBoxesGoThroughTheInstalledSeam)
{
    RecordingMessageBoxes boxes;
    fw::ScopedSeam<fw::MessageBoxService> seam(boxes);
    boxes.Answer(2);
    EXPECT_EQ(fw::MsgBox("Sure?", 305, ""), 2);
    fw::MsgBox("Done");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Sure?");
    EXPECT_EQ(boxes.shown[0].flags, 305);
    EXPECT_EQ(boxes.shown[1].flags, 0);
}

TEST(Services, ALongPieceOfWorkGivesTheEventLoopItsFirstTurnAtOnceThenOneAnIntervalLater)
{
    fw::EventTurns turns;
    int fired = 0;
    const auto post = [&] { QTimer::singleShot(0, [&] { ++fired; }); };
    post();
    turns.Offer();
    EXPECT_EQ(fired, 1);
    post();
    turns.Offer();
    EXPECT_EQ(fired, 1);
    QElapsedTimer clock;
    clock.start();
    while (fired == 1 && clock.elapsed() < 10 * fw::EventTurns::Interval.count())
        turns.Offer();
    EXPECT_EQ(fired, 2);
    EXPECT_GE(clock.elapsed(), fw::EventTurns::Interval.count() - 5);
}

TEST(Services, WithoutASeamTheRealServicesAreUsed)
{
    EXPECT_EQ(&fw::Seam<fw::MessageBoxService>::Current(), &fw::MessageBoxService::Real());
    RecordingSpeech speech;
    {
        fw::ScopedSeam<fw::SpeechService> seam(speech);
        fw::Speak("N-42. N4,2", false);
    }
    EXPECT_EQ(&fw::Seam<fw::SpeechService>::Current(), &fw::SpeechService::Real());
    EXPECT_EQ(speech.spoken, std::vector<std::string>{"N-42. N4,2"});
}

TEST(Services, TheRealShuffleGivesEveryOrderOfAnArray)
{
    // Each of the 6 orders of three values must come up, about equally often.
    std::map<std::vector<int>, int> seen;
    for (int round = 0; round < 6000; ++round) {
        std::vector<int> values{0, 1, 2};
        fw::Shuffle(values);
        ++seen[values];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 200);
    std::vector<int> balls(75);
    std::iota(balls.begin(), balls.end(), 0);
    std::vector<int> shuffled = balls;
    fw::Shuffle(shuffled);
    EXPECT_NE(shuffled, balls);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, balls);
}

TEST(Services, ScriptedShuffleGivesTheIdentityOrder)
{
    ScriptedShuffle identity;
    fw::ScopedSeam<fw::ShuffleService> seam(identity);
    std::vector<int> values{3, 1, 2};
    fw::Shuffle(values);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(identity.calls, 1);
}

TEST(Services, TheSystemVoiceNeverBlocksWhateverTheSpeechSetUp)
{
    QElapsedTimer clock;
    clock.start();
    for (const char* call : {"N-42. N4,2", "B-7. B,7", "O-75. O7,5"})
        fw::SpeechService::Real().Speak(call, false);
    QTest::qWait(50);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(Services, AVoiceThatNeverAnswersCostsTheVoiceButNeitherTheEventLoopNorTheEnd)
{
    FakeSpeechDaemon daemon;
    fw::SystemVoice voice;
    QElapsedTimer clock;
    clock.start();
    for (const char* call : {"N-42. N4,2", "B-7. B,7", "O-75. O7,5"})
        voice.Speak(call, false);
    EXPECT_LT(clock.elapsed(), 100) << "handing over the texts waits for nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.Connections() > 0; }, 5000)) << "the voice never tried";
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 2000)) << "the event loop goes on";
    voice.Speak("G-50. G5,0", false);
    clock.restart();
    voice.Stop();
    EXPECT_LT(clock.elapsed(), fw::SystemVoice::StopWaitMilliseconds + 250) << "the end waits only a moment";
}

// A speech queue over an engine that records what it is told.
class SpeechQueueTest : public ::testing::Test {
protected:
    std::vector<std::string> said;
    int stops = 0;
    fw::SpeechQueue queue{[this](const std::string& text) { said.push_back(text); }, [this] { ++stops; }};
};

TEST_F(SpeechQueueTest, TextsWaitForTheOneBeingSpokenInsteadOfCuttingItOff)
{
    queue.Speak("N-42. N4,2", false);
    queue.Speak("B-7. B,7", false);
    queue.Speak("O-75. O7,5", false);
    EXPECT_EQ(said, std::vector<std::string>{"N-42. N4,2"});
    EXPECT_EQ(queue.Waiting(), 2u);
    queue.EngineReady();
    queue.EngineReady();
    EXPECT_EQ(said, (std::vector<std::string>{"N-42. N4,2", "B-7. B,7", "O-75. O7,5"}));
    queue.EngineReady();
    queue.Speak("G-50. G5,0", false);
    EXPECT_EQ(said.back(), "G-50. G5,0");
    EXPECT_EQ(stops, 0);
}

TEST_F(SpeechQueueTest, AFailedEngineDropsWhatWaitsAndAnInterruptCutsOff)
{
    queue.Speak("one", false);
    queue.Speak("two", false);
    queue.EngineFailed();
    EXPECT_EQ(queue.Waiting(), 0u);
    queue.Speak("three", false);
    queue.Speak("four", false);
    queue.Speak("now", true);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(said, (std::vector<std::string>{"one", "three", "now"}));
    EXPECT_EQ(queue.Waiting(), 0u);
}

}  // namespace
