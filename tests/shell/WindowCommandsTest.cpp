#include "AboutBox.h"
#include "App.h"
#include "MenuBar1.h"
#include "MenuItem.h"
#include "Module1.h"
#include "PrivatePreferences.h"
#include "Reference.h"
#include "SingleWindow.h"
#include "WindowTesting.h"
#include "selfTest.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

struct CommandCase {
    const char* item;
    bool (App::*handler)();
    bool handled;
    std::string title;
    std::function<bool()> exists;
};

void PrintTo(const CommandCase& command, std::ostream* out) { *out << command.item; }

class WindowCommands : public ::testing::TestWithParam<CommandCase> {
protected:
    void SetUp() override
    {
        Module1::Create();
        app.emplace(argc, argv);
    }

    void TearDown() override
    {
        closeAllAndFlush();
    }

    static void choose(const std::string& item) { MenuBar1::Instance().Lookup(item)->NativeAction()->trigger(); }

    static std::vector<fw::Window*> titled(const std::string& title)
    {
        std::vector<fw::Window*> found;
        for (fw::Window* window : fw::Window::OpenWindows())
            if (window->Title() == title)
                found.push_back(window);
        return found;
    }

    PrivatePreferences preferences;
    int argc = 1;
    char name[9] = "vornalee";
    char* argv[2] = {name, nullptr};
    std::optional<App> app;
};

TEST_P(WindowCommands, ShowTheirWindowAndTheSameOneWhileItIsOpen)
{
    const CommandCase& command = GetParam();
    EXPECT_FALSE(command.exists());
    choose(command.item);
    ASSERT_TRUE(command.exists());
    const std::vector<fw::Window*> first = titled(command.title);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]->NativeWindow()->isVisible());
    choose(command.item);
    EXPECT_EQ(titled(command.title), first);
    EXPECT_EQ(((*app).*command.handler)(), command.handled);
    EXPECT_EQ(titled(command.title), first);
    closeAndFlush(*first[0]);
    EXPECT_FALSE(command.exists());
    choose(command.item);
    EXPECT_EQ(titled(command.title).size(), 1u) << "a closed window is made afresh";
}

TEST_P(WindowCommands, BringBackTheirWindowWhenTheUserHasMinimizedIt)
{
    const CommandCase& command = GetParam();
    choose(command.item);
    const std::vector<fw::Window*> shown = titled(command.title);
    ASSERT_EQ(shown.size(), 1u);
    shown[0]->NativeWindow()->showMinimized();
    choose(command.item);
    EXPECT_EQ(titled(command.title), shown);
    EXPECT_FALSE(shown[0]->NativeWindow()->isMinimized());
}

INSTANTIATE_TEST_SUITE_P(
    App, WindowCommands,
    ::testing::Values(CommandCase{"ReferenceShow", &App::ReferenceShow_Action, false, "Internet References",
                                  &fw::SingleWindow<Reference>::Exists},
                      CommandCase{"BingoCallerHelpAbout", &App::BingoCallerHelpAbout_Action, false, "About...",
                                  &fw::SingleWindow<AboutBox>::Exists},
                      CommandCase{"CheckforUpdateCheckNow", &App::CheckforUpdateCheckNow_Action, true, "Self Test",
                                  &fw::SingleWindow<selfTest>::Exists}),
    [](const auto& info) { return std::string(info.param.item); });

}  // namespace
