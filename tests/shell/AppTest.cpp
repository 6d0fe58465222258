#include "App.h"
#include "Label.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "Module1.h"
#include "PushButton.h"
#include "RecordingSpeech.h"
#include "Seam.h"
#include "Window1.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(App, StartsWithTheCallerWindowReadyAndEndsWithCodeZeroWhenItCloses)
{
    RecordingSpeech speech;
    fw::ScopedSeam<fw::SpeechService> seam(speech);
    Module1::Create();
    int argc = 1;
    char name[] = "vornalee";
    char* argv[] = {name, nullptr};
    auto app = std::make_unique<App>(argc, argv);
    EXPECT_EQ(&App::Instance(), app.get());
    EXPECT_TRUE(MenuBar1::Exists());
    EXPECT_EQ(app->ShortVersion(), "1.0.0");
    EXPECT_EQ(app->LongVersion(), "Vornalee 1.0.0");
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
    MenuBar2::Instance();
    app.reset();
    EXPECT_TRUE(Module1::NumberSet.empty());
    EXPECT_TRUE(Module1::Letter1.empty());
    EXPECT_FALSE(MenuBar1::Exists());
    EXPECT_FALSE(MenuBar2::Exists());
}

}  // namespace
