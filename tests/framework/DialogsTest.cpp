#include "DesktopService.h"
#include "MessageDialog.h"
#include "ProgressBar.h"
#include "RealDialogBox.h"
#include "RecordingDesktop.h"
#include "RecordingMessageBoxes.h"
#include "Seam.h"
#include "Services.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

fw::MessageDialog askingDialog()
{
    fw::MessageDialog dialog;
    dialog.Title = "New version available!";
    dialog.Message = "Version 1.3.0 is now available.";
    dialog.Explanation = "Faster calls.\nNew patterns.";
    dialog.Icon = fw::MessageDialog::GraphicQuestion;
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton = {"Go to Website", true};
    return dialog;
}

struct PressCase {
    const char* what;
    BoxPress press;
    fw::MessageDialogButton fw::MessageDialog::*expected;
};

void PrintTo(const PressCase& press, std::ostream* out) { *out << press.what; }

class RealDialog : public ::testing::TestWithParam<PressCase> {};

TEST_P(RealDialog, ShowsItsTextsAndButtonsAndReturnsTheOnePressed)
{
    const fw::MessageDialog dialog = askingDialog();
    BoxSight shown;
    AnswerRealBox(shown, GetParam().press);
    const fw::MessageDialogButton& pressed = dialog.ShowModal();
    EXPECT_EQ(&pressed, &(dialog.*GetParam().expected));
    EXPECT_EQ(shown.title, "New version available!");
    EXPECT_TRUE(shown.FitsTheScreen());
    EXPECT_EQ(shown.texts, "Version 1.3.0 is now available.\n\nFaster calls.\nNew patterns.");
    EXPECT_EQ(shown.icon, QStyle::SP_MessageBoxQuestion);
    EXPECT_TRUE(shown.modal);
    shown.captions.sort();
    EXPECT_EQ(shown.captions, (QStringList{"Cancel", "Go to Website", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, RealDialog,
    ::testing::Values(PressCase{"Action", ClickOn("OK"), &fw::MessageDialog::ActionButton},
                      PressCase{"Cancel", ClickOn("Cancel"), &fw::MessageDialog::CancelButton},
                      PressCase{"Alternate", ClickOn("Go to Website"), &fw::MessageDialog::AlternateActionButton},
                      PressCase{"Escape", [](fw::MessageDialogBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                                &fw::MessageDialog::CancelButton}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MessageDialog, ShowsOnlyTheActionButtonUnlessTheOthersAreMadeVisible)
{
    fw::MessageDialog plain;
    plain.Message = "Done.";
    BoxSight shown;
    AnswerRealBox(shown, ClickOn("OK"));
    EXPECT_EQ(&plain.ShowModal(), &plain.ActionButton);
    EXPECT_EQ(shown.captions, QStringList{"OK"});
    EXPECT_EQ(shown.texts, "Done.") << "no blank line for a missing explanation";
    EXPECT_EQ(shown.icon, QStyle::SP_MessageBoxInformation);
}

TEST(MessageDialog, ShowsMarkupInItsTextsAsWritten)
{
    fw::MessageDialog dialog;
    dialog.Message = "Version <b>2</b> is here";
    dialog.Explanation = "<a href=\"file:///etc/passwd\">Release notes</a>";
    BoxSight shown;
    AnswerRealBox(shown, ClickOn("OK"));
    dialog.ShowModal();
    EXPECT_EQ(shown.texts, "Version <b>2</b> is here\n\n<a href=\"file:///etc/passwd\">Release notes</a>");
}

struct LongCase {
    const char* what;
    std::string message;
    std::string explanation;
};

void PrintTo(const LongCase& texts, std::ostream* out) { *out << texts.what; }

class LongTexts : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongTexts, ComeAtOnceWholeAndScrollingInABoxThatFitsTheScreenWithItsButtonsInReach)
{
    fw::MessageDialog dialog = askingDialog();
    dialog.Message = GetParam().message;
    dialog.Explanation = GetParam().explanation;
    QElapsedTimer clock;
    clock.start();
    BoxSight shown;
    AnswerRealBox(shown, ClickOn("Cancel"), clock);
    EXPECT_EQ(&dialog.ShowModal(), &dialog.CancelButton) << "Cancel was in reach of the mouse";
    EXPECT_LT(shown.cameAfter, PromptnessMargin);
    EXPECT_TRUE(shown.FitsTheScreen()) << shown.frame.height() << " high";
    EXPECT_EQ(shown.buttons.size(), 3u);
    EXPECT_GT(shown.scrollRange, 0);
    EXPECT_TRUE(shown.texts.toStdString() == dialog.Message + "\n\n" + dialog.Explanation) << "the texts are whole";
}

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, LongTexts,
    ::testing::Values(LongCase{"LongExplanation", "Version 1.3.0 is now available.", Repeated("Faster calls. ", 900 * 1024)},
                      LongCase{"OneLongWord", "Version 1.3.0 is now available.", std::string(900 * 1024, 'w')},
                      LongCase{"LongMessage", "Version " + std::string(900000, '7') + " is now available.", "Bug fixes."},
                      LongCase{"ManyLines", "Version 1.3.0 is now available.", Repeated("Faster calls.\n", 900 * 1024)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MessageDialog, GoesThroughTheMessageBoxSeam)
{
    RecordingMessageBoxes boxes;
    fw::ScopedSeam<fw::MessageBoxService> seam(boxes);
    const fw::MessageDialog dialog = askingDialog();
    boxes.Press(&fw::MessageDialog::AlternateActionButton);
    EXPECT_EQ(&dialog.ShowModal(), &dialog.AlternateActionButton);
    EXPECT_EQ(&dialog.ShowModal(), &dialog.CancelButton) << "an unscripted dialog is cancelled";
    ASSERT_EQ(boxes.dialogs.size(), 2u);
    EXPECT_EQ(boxes.dialogs[0].Message, dialog.Message);
}

TEST(Desktop, AddressesAndBeepsGoThroughTheInstalledSeam)
{
    EXPECT_EQ(&fw::Seam<fw::DesktopService>::Current(), &fw::DesktopService::Real());
    RecordingDesktop desktop;
    fw::ScopedSeam<fw::DesktopService> seam(desktop);
    fw::ShowURL("mailto:vornalee@example.org");
    fw::ShowURL("http://www.example.org");
    fw::Beep();
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{"mailto:vornalee@example.org", "http://www.example.org"}));
    EXPECT_EQ(desktop.beeps, 1);
}

TEST(ProgressBar, AMaximumOfZeroMakesItRunWithoutAnEnd)
{
    auto* window = new fw::Window();
    auto& bar = window->AddControl<fw::ProgressBar>("ProgressBar1");
    bar.SetMaximum(100);
    bar.SetValue(40);
    EXPECT_EQ(bar.Value(), 40);
    auto* native = static_cast<QProgressBar*>(bar.NativeWidget());
    EXPECT_EQ(native->maximum(), 100);
    bar.SetMaximum(0);
    EXPECT_EQ(bar.Maximum(), 0);
    EXPECT_EQ(native->minimum(), native->maximum()) << "Qt's busy indicator";
    closeAndFlush(*window);
}

}  // namespace
