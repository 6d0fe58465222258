#include "App.h"
#include "Label.h"
#include "Module1.h"
#include "PushButton.h"
#include "RecordingSpeech.h"
#include "Seam.h"
#include "Window1.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(App, StartsWithTheCallerWindowReadyAndEndsWithCodeZeroWhenItCloses)
{
    RecordingSpeech speech;
    fw::ScopedSeam<fw::SpeechService> seam(speech);
    Module1::Create();
    int argc = 1;
    char name[] = "vornalee";
    char* argv[] = {name, nullptr};
    App app(argc, argv);
    EXPECT_EQ(&App::Instance(), &app);
    EXPECT_EQ(app.ShortVersion(), "1.0.0");
    std::string shownCall;
    bool shown = false;
    QTimer::singleShot(50, [&] {
        Window1& caller = Window1::Instance();
        shown = caller.NativeWindow()->isVisible();
        shownCall = caller.ThisCall().Text();
        caller.Close();
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(shownCall, "Ready");
}

}  // namespace
