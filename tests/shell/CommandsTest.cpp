/*
 * Chooses the caller window's colour, sound, batch-size and letters menu items through
 * CallerProgram's choose, which triggers an enabled item found by name. After each choice the
 * tests check which items of a group carry the check mark and what Module1 and the window's labels
 * hold. Every table repeats a choice, so that choosing the item already marked is covered too.
 * Recording speech and message boxes stand in for the real ones, so the tests can count spoken
 * calls, voice restarts, dropped calls and refusals.
 */
#include "CallerProgram.h"

#include "Label.h"
#include "PushButton.h"
#include "Timer.h"

#include <QWidget>

namespace {

class Commands : public CallerProgram {};

struct SchemeCase {
    const char* item;
    const char* name;
    fw::Color colour;
};

// Indexed by position in the loop below, so the order here must match ColourItems.
const SchemeCase Schemes[] = {
    {"FontColorBlue", "Blue", fw::RGB(0, 0, 255)},       {"FontColorGreen", "Green", fw::RGB(8, 152, 1)},
    {"FontColorRed", "Red", fw::RGB(255, 0, 0)},         {"FontColorOrange", "Orange", fw::RGB(255, 150, 0)},
    {"FontColorPurple", "Purple", fw::RGB(242, 0, 255)}, {"FontColorBlack", "Black", fw::RGB(0, 0, 0)},
};

const std::vector<std::string> ColourItems = {"FontColorBlue",   "FontColorGreen",  "FontColorRed",
                                              "FontColorOrange", "FontColorPurple", "FontColorBlack"};

// Not one of the scheme colours. Painting the labels with it before each choice shows that the
// choice itself recolours them, rather than leaving the colour of an earlier choice.
constexpr fw::Color Grey = fw::RGB(100, 100, 100);

TEST_F(Commands, EachColourLeavesOnlyItsOwnItemMarkedAndRecoloursTheCallerWindow)
{
    EXPECT_EQ(marked(ColourItems), std::vector<std::string>{"FontColorBlue"});
    // Each colour chosen while another is marked, then the last one again.
    for (const int scheme : {1, 5, 2, 3, 4, 0, 3, 3}) {
        const SchemeCase& s = Schemes[scheme];
        SCOPED_TRACE(s.item);
        for (fw::Label* label : {&caller().ThisCall(), &caller().NoBalls(), &caller().Speed(), &caller().StaticText3()})
            label->SetTextColor(Grey);
        choose(s.item);
        EXPECT_EQ(marked(ColourItems), std::vector<std::string>{s.item});
        EXPECT_EQ(Module1::FontColor, s.name);
        EXPECT_EQ(Module1::C, s.colour);
        for (fw::Label* label : {&caller().ThisCall(), &caller().NoBalls(), &caller().Speed(), &caller().StaticText1(),
                                 &caller().StaticText3(), &caller().StaticText5()})
            EXPECT_EQ(label->TextColor(), s.colour) << label->Name();
    }
    click(caller().StartGame());
    // The last scheme chosen is index 3, Orange, so the digit of the number just drawn, at
    // MyNumber - 1, takes that colour.
    EXPECT_EQ(caller().Digit(Module1::MyNumber - 1).TextColor(), fw::RGB(255, 150, 0));
}

struct SoundCase {
    const char* item;
    bool flag;
};

TEST_F(Commands, SoundOnAndOffMoveTheMarkAndDecideWhetherTheNextCallIsSpoken)
{
    // Each setting is chosen twice in a row, so choosing the marked item again must still restart
    // the voice or drop the waiting calls once more.
    const SoundCase steps[] = {{"SoundOff", false}, {"SoundOff", false}, {"SoundOn", true}, {"SoundOn", true},
                               {"SoundOff", false}};
    click(caller().StartGame());
    for (const SoundCase& step : steps) {
        SCOPED_TRACE(step.item);
        const std::size_t restarts = speech.restartedAfter.size();
        const std::size_t drops = speech.droppedAfter.size();
        choose(step.item);
        EXPECT_EQ(Module1::SoundFlag, step.flag);
        EXPECT_EQ(speech.restartedAfter.size(), restarts + (step.flag ? 1 : 0)) << "On starts the voice afresh";
        EXPECT_EQ(speech.droppedAfter.size(), drops + (step.flag ? 0 : 1)) << "Off drops the calls waiting";
        EXPECT_EQ(marked({"SoundOn", "SoundOff"}), std::vector<std::string>{step.item});
        const std::size_t spokenBefore = speech.spoken.size();
        // Draws one call by hand; it is spoken only while the flag is on.
        caller().GetNumber();
        EXPECT_EQ(speech.spoken.size(), spokenBefore + (step.flag ? 1 : 0));
    }
    closeAndFlush(caller());
    const auto saved = preferences.Contents(SettingsFile::FileName);
    ASSERT_TRUE(saved);
    // The last step was SoundOff, and the close writes the settings, so the file's first line is
    // False.
    EXPECT_EQ(saved->substr(0, 6), "False\n");
}

struct BatchCase {
    const char* item;
    int size;
};

TEST_F(Commands, EachBatchSizeLeavesExactlyItsOwnItemMarked)
{
    // Sheets2 appears twice to cover choosing the item already marked.
    const BatchCase sizes[] = {
        {"PrintBatchSizeBingoSheets4", 50}, {"PrintBatchSizeBingoSheets", 1},   {"PrintBatchSizeBingoSheets2", 10},
        {"PrintBatchSizeBingoSheets2", 10}, {"PrintBatchSizeBingoSheets5", 100}, {"PrintBatchSizeBingoSheets3", 20},
        {"PrintBatchSizeBingoSheets1", 5},
    };
    const std::vector<std::string> items = {"PrintBatchSizeBingoSheets",  "PrintBatchSizeBingoSheets1",
                                            "PrintBatchSizeBingoSheets2", "PrintBatchSizeBingoSheets3",
                                            "PrintBatchSizeBingoSheets4", "PrintBatchSizeBingoSheets5"};
    EXPECT_EQ(marked(items), std::vector<std::string>{"PrintBatchSizeBingoSheets"});
    for (const BatchCase& size : sizes) {
        choose(size.item);
        EXPECT_EQ(marked(items), std::vector<std::string>{size.item});
        EXPECT_EQ(Module1::BatchSize, size.size) << size.item;
    }
    // Changing the batch size alone never opens the print dialog.
    EXPECT_EQ(printer.dialogs, 0);
}

const Module1::LetterSet OtherLetters = {"X", "Y", "Z", "Q", "R"};

TEST_F(Commands, UseDefaultLettersBetweenGamesPutsBINGOIntoUseAndMovesTheMark)
{
    startWithLetters(OtherLetters);
    EXPECT_EQ(marked(LetterItems), std::vector<std::string>{"SetupChangeLetters"});
    choose("SetupUseDefaultLettersBINGO");
    EXPECT_EQ(Module1::Letters(), (Module1::LetterSet{"B", "I", "N", "G", "O"}));
    EXPECT_EQ(letterLabels(), (std::vector<std::string>{"B", "I", "N", "G", "O"}));
    EXPECT_EQ(marked(LetterItems), std::vector<std::string>{"SetupUseDefaultLettersBINGO"});
    EXPECT_FALSE(Module1::DefaultBingo);
    EXPECT_TRUE(boxes.shown.empty());
    click(caller().StartGame());
    // The shuffle reverses the draw order, so the first call pairs the restored letter B with 1.
    EXPECT_EQ(caller().ThisCall().Text(), "B 1");
}

struct StateCase {
    const char* name;
    std::function<void(Window1&)> reach;
};

TEST_F(Commands, BothLettersCommandsAreRefusedOutsideReadyAndChangeNothing)
{
    startWithLetters(OtherLetters);
    const auto start = [](Window1& w) { click(w.StartGame()); };
    const StateCase states[] = {
        {"during a game", start},
        {"paused", [&](Window1& w) { start(w); click(w.PauseContinue()); }},
        {"after the 75th call",
         [&](Window1& w) {
             start(w);
             // Draws calls one by one until Balls reaches BallCount, leaving the game at its last
             // call.
             while (Module1::Balls < Module1::BallCount)
                 w.GetNumber();
         }},
    };
    for (const StateCase& state : states) {
        for (const char* command : {"SetupUseDefaultLettersBINGO", "SetupChangeLetters"}) {
            SCOPED_TRACE(std::string(state.name) + ", " + command);
            // Every case resets the window first, with its timer stopped, so each one reaches its
            // state from the same start whatever the previous case left.
            caller().Timer1().SetMode(fw::Timer::Off);
            caller().Initialize();
            state.reach(caller());
            // Only the box raised by this command is counted.
            boxes.shown.clear();
            choose(command);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, "You can only set Letters between games!");
            EXPECT_EQ(Module1::Letters(), OtherLetters);
            EXPECT_EQ(letterLabels(), (std::vector<std::string>(OtherLetters.begin(), OtherLetters.end())));
            EXPECT_EQ(marked(LetterItems), std::vector<std::string>{"SetupChangeLetters"});
            EXPECT_FALSE(fw::SingleWindow<Window2>::Exists());
        }
    }
}

TEST_F(Commands, ALetterThatLooksLikeMarkupShowsAsTyped)
{
    startWithLetters({"<u>B</u>", "I", "N", "G", "<b>O"});
    EXPECT_EQ(letterLabels(), (std::vector<std::string>{"<u>B</u>", "I", "N", "G", "<b>O"}));
    auto* shown = caller().StaticText1().NativeWidget();
    // Drawn as markup, the text would be narrower than its typed characters. A size hint at least
    // as wide as the whole typed string shows it is displayed as typed.
    EXPECT_GE(shown->sizeHint().width(), shown->fontMetrics().horizontalAdvance("<u>B</u>"));
}

}  // namespace
