#include "ClockService.h"
#include "EventTurns.h"
#include "FakeSpeechDaemon.h"
#include "MessageBoxService.h"
#include "RecordingMessageBoxes.h"
#include "RecordingSpeech.h"
#include "ScriptedClock.h"
#include "ScriptedShuffle.h"
#include "Seam.h"
#include "Services.h"
#include "SpeechQueue.h"
#include "SpeechService.h"
#include "SystemVoice.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
    ScriptedClock clock(ScriptedClock::LocalTime(2024, 3, 1, 12, 0));
    fw::ScopedSeam<fw::ClockService> seam(clock);
    fw::EventTurns turns;
    int fired = 0;
    const auto offerWithOneWaiting = [&] {
        QTimer::singleShot(0, [&] { ++fired; });
        turns.Offer();
    };
    offerWithOneWaiting();
    EXPECT_EQ(fired, 1);
    clock.Advance(fw::EventTurns::Interval - std::chrono::milliseconds(1));
    offerWithOneWaiting();
    EXPECT_EQ(fired, 1) << "a turn before the interval is up";
    clock.Advance(std::chrono::milliseconds(1));
    turns.Offer();
    EXPECT_EQ(fired, 2);
    clock.Advance(-std::chrono::hours(1));
    offerWithOneWaiting();
    EXPECT_EQ(fired, 3) << "a clock set back stops the turns";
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
    auto& voice = static_cast<fw::SystemVoice&>(fw::SpeechService::Real());
    QElapsedTimer clock;
    clock.start();
    for (const char* call : {"N-42. N4,2", "B-7. B,7", "O-75. O7,5"})
        voice.Speak(call, false);
    QTest::qWait(50);
    EXPECT_LT(clock.elapsed(), 3000);
    // Nothing of it may speak to the daemons of the tests after it.
    voice.Stop();
}

// A voice that blocks blocks for good (the fake daemon never answers), so
// the bounds below leave room for a busy machine and still fail a voice that
// waits for its engine.
constexpr int HungMilliseconds = 3000;

TEST(Services, AVoiceThatNeverAnswersCostsTheVoiceButNeitherTheEventLoopNorTheEnd)
{
    FakeSpeechDaemon daemon;
    fw::SystemVoice voice;
    QElapsedTimer clock;
    clock.start();
    for (const char* call : {"N-42. N4,2", "B-7. B,7", "O-75. O7,5"})
        voice.Speak(call, false);
    EXPECT_LT(clock.elapsed(), HungMilliseconds) << "handing over the texts waits for nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.Connections() > 0; }, 5000)) << "the voice never tried";
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 5000)) << "the event loop goes on";
    voice.Speak("G-50. G5,0", false);
    voice.DropWaiting();
    clock.restart();
    voice.Stop();
    EXPECT_LT(clock.elapsed(), fw::SystemVoice::StopWaitMilliseconds + HungMilliseconds)
        << "the end waits only a moment";
}

TEST(Services, ARestartLeavesAVoiceHungInItsEngineBehindForANewOne)
{
    FakeSpeechDaemon daemon;
    fw::SystemVoice voice(std::chrono::milliseconds(100));
    voice.Speak("N-42. N4,2", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.Connections() > 0; }, 5000));
    QTest::qWait(200);
    voice.Restart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return daemon.Connections() > 1; }, 5000)) << "still held by the hung voice";
}

TEST(Services, ARestartKeepsAVoiceThatIsOnlyBusy)
{
    FakeSpeechDaemon daemon;
    fw::SystemVoice voice;
    voice.Speak("N-42. N4,2", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.Connections() > 0; }, 5000));
    voice.Restart();
    QTest::qWait(200);
    EXPECT_EQ(daemon.Connections(), 1);
}

// The real voice with Qt's speech-dispatcher engine, against a daemon that
// answers as one would.
class AnsweringVoice : public ::testing::Test {
protected:
    // As QTest::qWaitFor, but the daemon answers as soon as the client
    // library asks rather than at its next turn ten milliseconds later:
    // making an engine takes dozens of exchanges.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds)
    {
        QTimer deadline;  // also wakes the wait when it runs out
        deadline.setSingleShot(true);
        deadline.start(milliseconds);
        while (!condition()) {
            if (!deadline.isActive())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    bool spokenAll(std::size_t count)
    {
        return waitFor([&] { return daemon.spoken.size() >= count; }, 5000);
    }

    FakeSpeechDaemon daemon{FakeSpeechDaemon::Manner::Answering};
    fw::SystemVoice voice;
};

TEST_F(AnsweringVoice, TextsAreSpokenWholeInTheirOrderEachAfterTheLastHasEnded)
{
    for (const char* call : {"N-42. N4,2", "B-7. B,7", "O-75. O7,5"})
        voice.Speak(call, false);
    ASSERT_TRUE(spokenAll(3));
    EXPECT_EQ(daemon.spoken, (std::vector<std::string>{"N-42. N4,2", "B-7. B,7", "O-75. O7,5"}));
    EXPECT_EQ(daemon.Connections(), 1);
}

TEST_F(AnsweringVoice, TheEngineIsMadeWhenTheVoiceIsRestartedNotAtTheFirstText)
{
    voice.Restart();
    EXPECT_TRUE(waitFor([&] { return !daemon.voicesChosen.empty(); }, 5000)) << "no engine made";
    EXPECT_TRUE(daemon.spoken.empty());
    voice.Speak("N-42. N4,2", false);
    ASSERT_TRUE(spokenAll(1));
    EXPECT_EQ(daemon.Connections(), 1);
}

TEST_F(AnsweringVoice, ATextWhoseEndNeverComesIsGivenUpAndTheNextIsSpokenOnANewEngine)
{
    daemon.endsTexts = false;
    voice.Speak("B-7", false);
    voice.Speak("G-50", false);
    ASSERT_TRUE(spokenAll(1));
    const auto allowed = fw::SpeechQueue::TimeAllowed("B-7");
    ASSERT_TRUE(waitFor([&] { return daemon.spoken.size() >= 2; }, static_cast<int>(allowed.count()) + 5000))
        << "the voice is held by a text that never ends";
    EXPECT_EQ(daemon.spoken, (std::vector<std::string>{"B-7", "G-50"}));
    EXPECT_EQ(daemon.Connections(), 2);
}

// Sets the program's locale for as long as it lives.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// The voice lists of daemons whose one output module lists no voice under a
// language Qt does not know, as those modules report them.
const std::vector<QByteArray> FestivalVoices = {"kal_diphone\ten\tnone"};
const std::vector<QByteArray> PicoVoices = {"samantha\ten-US\tnone", "serena\ten-GB\tnone", "sabrina\tde-DE\tnone"};
const std::vector<QByteArray> GenericVoices = {"bits1-hsmm\tde\tFEMALE1", "dfki-spike\ten_GB\tMALE1"};
// An espeak-ng set up with its English voices only.
const std::vector<QByteArray> EnglishVoices = {"English (Great Britain)\ten-gb\tnone",
                                               "English (America)\ten-us\tnone"};

struct VoiceCase {
    // As LANG names it. Qt reads the system's locale once a process, so the
    // program's default locale, which the engine goes by, is set instead.
    const char* locale;
    std::vector<QByteArray> voices;
    const char* voice;
};

// The calls are English: a locale whose language the daemon has a voice for
// gets that voice, any other an English one.
TEST_F(AnsweringVoice, ALocaleWhoseLanguageHasAVoiceGetsItAndAnyOtherAnEnglishVoice)
{
    const std::vector<QByteArray> espeak = daemon.voices;
    for (const VoiceCase& row :
         {VoiceCase{"C", espeak, "English (America)"}, VoiceCase{"de_DE", espeak, "German"},
          VoiceCase{"C.UTF-8", FestivalVoices, "kal_diphone"}, VoiceCase{"POSIX", PicoVoices, "samantha"},
          VoiceCase{"", GenericVoices, "dfki-spike"}, VoiceCase{"de_DE.UTF-8", EnglishVoices, "English (America)"},
          VoiceCase{"ja_JP.UTF-8", EnglishVoices, "English (America)"},
          VoiceCase{"de_DE.UTF-8", FestivalVoices, "kal_diphone"},
          VoiceCase{"de_DE.UTF-8", PicoVoices, "sabrina"}}) {
        SCOPED_TRACE(std::string(row.locale) + ": " + row.voice);
        const ScopedLocale locale{QLocale(row.locale)};
        daemon.voices = row.voices;
        daemon.voicesChosen.clear();
        voice.Restart();
        voice.Speak("N-42. N4,2", false);
        ASSERT_TRUE(waitFor([&] { return daemon.spoken.size() == 1; }, 5000)) << "not spoken by the daemon";
        ASSERT_FALSE(daemon.voicesChosen.empty());
        EXPECT_EQ(daemon.voicesChosen.back(), row.voice);
        daemon.spoken.clear();
    }
}

// Sound Off then On many times in a moment, as a held key does, against a
// daemon slow to make an engine: one engine is made, and of the calls only
// the one now on screen is spoken, within the time twenty engines would take.
TEST_F(AnsweringVoice, ARunOfRestartsMakesOneEngineAndSpeaksOnlyTheLatestCall)
{
    constexpr int Toggles = 20;
    constexpr std::chrono::milliseconds VoiceListDelay{600};
    constexpr std::chrono::milliseconds MustComeWithin{10000};
    static_assert(Toggles * VoiceListDelay > MustComeWithin, "an engine made at each restart must miss the time");
    daemon.voiceListDelay = VoiceListDelay;
    for (int toggle = 1; toggle <= Toggles; ++toggle) {
        voice.DropWaiting();
        voice.Restart();
        voice.Speak("call " + std::to_string(toggle), false);
    }
    const std::string latest = "B-7. B,7";
    voice.Speak(latest, false);
    ASSERT_TRUE(waitFor([&] { return std::count(daemon.spoken.begin(), daemon.spoken.end(), latest) > 0; },
                        static_cast<int>(MustComeWithin.count())))
        << "the call on screen waits behind engines made for nothing";
    EXPECT_EQ(daemon.spoken, std::vector<std::string>{latest});
    EXPECT_EQ(daemon.Connections(), 1) << "engines made";
}

// A speech queue over an engine that records what it is told.
class SpeechQueueTest : public ::testing::Test {
protected:
    std::vector<std::string> said;
    int stops = 0;
    int enginesMade = 0;
    bool engineToBeHad = true;
    fw::SpeechQueue queue{{[this] {
                               ++enginesMade;
                               return engineToBeHad;
                           },
                           [this](const std::string& text) { said.push_back(text); }, [this] { ++stops; }}};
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
    EXPECT_EQ(enginesMade, 1);
}

TEST_F(SpeechQueueTest, AnInterruptCutsOffAndDropsWhatWaits)
{
    queue.Speak("one", false);
    queue.Speak("two", false);
    queue.Speak("now", true);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(said, (std::vector<std::string>{"one", "now"}));
    EXPECT_EQ(queue.Waiting(), 0u);
}

// An engine in its error state, or one whose end of a text never comes (the
// voice's deadline then reports it failed), must not hold the texts after it.
TEST_F(SpeechQueueTest, ATextTheEngineFailsAtOrNeverFinishesIsGivenUpAndTheNextGoesOnANewEngine)
{
    queue.Speak("one", false);
    queue.Speak("two", false);
    queue.EngineFailed();
    EXPECT_EQ(said, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(enginesMade, 2);
    queue.EngineReady();
    queue.EngineFailed();  // a deadline that passes with nothing being spoken
    EXPECT_EQ(enginesMade, 2);
    queue.Speak("three", false);
    EXPECT_EQ(said.back(), "three");
}

TEST_F(SpeechQueueTest, OfTheTextsWaitingBehindOneGivenUpOnlyTheLastIsSpoken)
{
    for (const char* text : {"one", "two", "three", "four"})
        queue.Speak(text, false);
    queue.EngineFailed();
    EXPECT_EQ(said, (std::vector<std::string>{"one", "four"}));
    EXPECT_EQ(queue.Waiting(), 0u);
}

TEST_F(SpeechQueueTest, WithNoEngineToBeHadAfterAFailureNothingIsSpokenUntilARestart)
{
    queue.Speak("one", false);
    queue.Speak("two", false);
    engineToBeHad = false;
    queue.EngineFailed();
    queue.Speak("three", false);
    EXPECT_EQ(said, std::vector<std::string>{"one"});
    EXPECT_EQ(queue.Waiting(), 0u);
    engineToBeHad = true;
    queue.Restart();
    queue.Speak("four", false);
    EXPECT_EQ(said.back(), "four");
}

TEST_F(SpeechQueueTest, DroppedTextsAreNeverSpokenAndTheOneBeingSpokenEndsAsUsual)
{
    queue.Speak("one", false);
    queue.Speak("two", false);
    queue.Speak("three", false);
    queue.DropWaiting();
    EXPECT_EQ(stops, 0);
    queue.EngineReady();
    EXPECT_EQ(said, std::vector<std::string>{"one"});
    queue.Speak("new game", false);
    EXPECT_EQ(said.back(), "new game");
}

TEST_F(SpeechQueueTest, ARestartMakesTheEngineAtOnceAndForgetsEverythingBefore)
{
    queue.Restart();
    EXPECT_EQ(enginesMade, 1) << "made before the first text";
    queue.Speak("one", false);
    queue.Speak("two", false);
    EXPECT_EQ(enginesMade, 1);
    queue.Restart();
    EXPECT_EQ(enginesMade, 2);
    EXPECT_EQ(queue.Waiting(), 0u);
    queue.Speak("three", false);
    EXPECT_EQ(said, (std::vector<std::string>{"one", "three"})) << "no wait for the end of a text of the former engine";
}

TEST(SpeechQueue, ATextIsAllowedSecondsBeyondWhatItTakesAtTheSlowestRate)
{
    // "N-42. N4,2" takes about two seconds at the normal rate.
    const auto allowed = fw::SpeechQueue::TimeAllowed("N-42. N4,2");
    EXPECT_GE(allowed, std::chrono::seconds(5));
    EXPECT_LE(allowed, std::chrono::seconds(10));
    EXPECT_GT(fw::SpeechQueue::TimeAllowed(std::string(100, 'a')), std::chrono::seconds(20));
}

}  // namespace
