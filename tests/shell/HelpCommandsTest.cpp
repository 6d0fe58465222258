#include "Help.h"
#include "MenuBar1.h"
#include "MenuItem.h"
#include "PrinterService.h"
#include "Program.h"
#include "ScriptedPrinter.h"
#include "Seam.h"
#include "SingleWindow.h"
#include "TextArea.h"
#include "Window1.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The application with its menu commands bound, its caller window shown
// and frontmost, and a print dialog that records what is printed.
class HelpCommands : public Program {
protected:
    void SetUp() override
    {
        Program::SetUp();
        Window1& caller = Window1::Instance();
        caller.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(caller.NativeWindow()));
    }

    static void choose(const std::string& item) { MenuBar1::Instance().Lookup(item)->Trigger(); }

    ScriptedPrinter printer{ScriptedPrinter::Answer::Record};
    fw::ScopedSeam<fw::PrinterService> dialog{printer};
};

TEST_F(HelpCommands, ShowHelpTwiceShowsOneWindowWithTheUsersEditsKept)
{
    choose("Helpshow");
    ASSERT_TRUE(fw::SingleWindow<Help>::Exists());
    Help& help = Help::Instance();
    EXPECT_TRUE(help.NativeWindow()->isVisible());
    help.TextArea1().SetSelStart(0);
    QTest::keyClicks(help.TextArea1().NativeWidget(), "Note ");
    const std::string edited = help.TextArea1().Text();

    Window1::Instance().Show();
    choose("Helpshow");
    EXPECT_EQ(&Help::Instance(), &help);
    EXPECT_EQ(help.TextArea1().Text(), edited);
    EXPECT_EQ(help.TextArea1().Text().substr(0, 18), "Note Introduction:");
}

TEST_F(HelpCommands, PrintHelpFromTheMainMenuPrintsTheOpenHelpWindowsTextThenClosesIt)
{
    choose("Helpshow");
    Help::Instance().TextArea1().SetText("Edited help.");
    Window1::Instance().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window1::Instance().NativeWindow()));
    choose("FilePrintHelp");
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].calls.at(0).text, "Edited help.");
    EXPECT_FALSE(fw::SingleWindow<Help>::Exists());
}

TEST_F(HelpCommands, PrintHelpWithNoHelpWindowOpenPrintsTheStoredHelpAndLeavesNoneOpen)
{
    choose("FilePrintHelp");
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].calls.at(0).text.substr(0, 13), "Introduction:");
    EXPECT_FALSE(fw::SingleWindow<Help>::Exists());
}

TEST_F(HelpCommands, EveryWindowShowsTheProgramsIcon)
{
    choose("Helpshow");
    const fw::Window* windows[] = {&Window1::Instance(), &Help::Instance()};
    for (const fw::Window* window : windows) {
        const QImage icon = window->NativeWindow()->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(qAlpha(icon.pixel(16, 16)), 200);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    }
}

}  // namespace
