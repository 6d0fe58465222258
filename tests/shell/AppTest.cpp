/*
 * Runs the whole program through App::Run and checks what it leaves behind. A single-shot timer,
 * queued before Run, fires once the event loop is going; it reads or drives the caller window and
 * then closes it, which ends Run with code 0. The fixture's preferences show the settings file a
 * first start writes and the one the close writes. Resetting app shows the shared Module1 and
 * menu-bar state torn down.
 */
#include "App.h"
#include "Label.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "MenuItem.h"
#include "Module1.h"
#include "PrivatePreferences.h"
#include "Program.h"
#include "PushButton.h"
#include "RecordingSpeech.h"
#include "Seam.h"
#include "SingleWindow.h"
#include "Slider.h"
#include "Timer.h"
#include "Window1.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST_F(Program, StartsWithTheCallerWindowReadyAndEndsWithCodeZeroWhenItCloses)
{
    EXPECT_EQ(&App::Instance(), &*app);
    EXPECT_EQ(app->ShortVersion(), "1.0.0");
    EXPECT_EQ(app->LongVersion(), "1.0.0");
    EXPECT_TRUE(MenuBar1::Exists());
    std::string shownCall;
    bool shown = false;
    QTimer::singleShot(50, [&] {
        Window1& caller = Window1::Instance();
        shown = caller.NativeWindow()->isVisible();
        shownCall = caller.ThisCall().Text();
        caller.Close();
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(shownCall, "Ready");
    EXPECT_TRUE(fw::Window::OpenWindows().empty());
    // Made after the run has ended, so the check below shows that resetting the app also removes a
    // menu bar created that late.
    MenuBar2::Instance();
    app.reset();
    EXPECT_TRUE(Module1::NumberSet.empty());
    EXPECT_TRUE(Module1::Letter1.empty());
    EXPECT_FALSE(MenuBar1::Exists());
    EXPECT_FALSE(MenuBar2::Exists());
}

TEST_F(Program, AFirstStartMakesTheSettingsFileAndClosingDuringAGameWritesTheSettingsOfThatMoment)
{
    std::optional<std::string> fileAtStart;
    bool soundChecked = false;
    bool running = false;
    QTimer::singleShot(50, [&] {
        Window1& caller = Window1::Instance();
        fileAtStart = preferences.Contents("vornalee1.txt");
        soundChecked = caller.SoundOn().Checked();
        QTest::mouseClick(caller.StartGame().NativeWidget(), Qt::LeftButton);
        caller.Slider1().SetValue(11000);
        Module1::CardNumber += 5 * 4;  // a batch of five sheets printed
        running = caller.Timer1().Mode() == fw::Timer::Multiple;
        caller.Close();
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(fileAtStart, joinLines({"True", "21084", "1", "1", "Blue", "B", "I", "N", "G", "O"}));
    EXPECT_TRUE(soundChecked);
    EXPECT_TRUE(running);
    EXPECT_FALSE(fw::SingleWindow<Window1>::Exists());
    // The slider's 11000 replaces the second line, and the card number, read as 1 from the file
    // and raised by 5 * 4, gives 21 on the third.
    EXPECT_EQ(preferences.Contents("vornalee1.txt"),
              joinLines({"True", "11000", "21", "1", "Blue", "B", "I", "N", "G", "O"}));
}

}  // namespace
