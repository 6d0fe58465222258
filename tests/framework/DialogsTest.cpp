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

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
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
    AnswerRealBox(shown, SeeingTheEnd(shown, ClickOn("Cancel")), clock);
    EXPECT_EQ(&dialog.ShowModal(), &dialog.CancelButton) << "Cancel was in reach of the mouse";
    EXPECT_LT(shown.cameAfter, PromptnessMargin);
    EXPECT_TRUE(shown.FitsTheScreen()) << shown.frame.height() << " high";
    EXPECT_EQ(shown.buttons.size(), 3u);
    EXPECT_GT(shown.scrollRange, 0);
    EXPECT_TRUE(shown.EndInSight()) << "the scroll bar reaches the last line";
    EXPECT_TRUE(shown.texts.toStdString() == dialog.Message + "\n\n" + dialog.Explanation) << "the texts are whole";
}

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, LongTexts,
    ::testing::Values(LongCase{"LongExplanation", "Version 1.3.0 is now available.", Repeated("Faster calls. ", 900 * 1024)},
                      LongCase{"OneLongWord", "Version 1.3.0 is now available.", std::string(900 * 1024, 'w')},
                      LongCase{"LongMessage", "Version " + std::string(900000, '7') + " is now available.", "Bug fixes."},
                      LongCase{"ManyLines", "Version 1.3.0 is now available.", Repeated("Faster calls.\n", 900 * 1024)}),
    [](const auto& info) { return std::string(info.param.what); });

// A new version offered as the update check words it.
std::string offering(const std::string& version)
{
    return "Version " + version + " is now available. (You are using version 1.2.0.) This is a paid upgrade. "
           "Would you like to automatically download the trial version (using your web browser)?";
}

// Shows the texts in the real box, answered with Cancel, and tells what it showed.
BoxSight shownWith(const std::string& message, const std::string& explanation)
{
    fw::MessageDialog dialog = askingDialog();
    dialog.Message = message;
    dialog.Explanation = explanation;
    BoxSight shown;
    AnswerRealBox(shown, SeeingTheEnd(shown, ClickOn("Cancel")));
    EXPECT_EQ(&dialog.ShowModal(), &dialog.CancelButton);
    return shown;
}

// So many lines of an explanation, one under the other.
std::string linesOf(int count)
{
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += line == 0 ? "Faster calls." : "\nFaster calls.";
    return lines;
}

struct EndCase {
    const char* what;
    std::string message;
    std::string explanation;
    bool scrolls;
};

void PrintTo(const EndCase& texts, std::ostream* out) { *out << texts.what; }

class LastLine : public ::testing::TestWithParam<EndCase> {};

TEST_P(LastLine, IsInSightWithTheScrollBarShownOnlyForATextTallerThanTheBoxHasRoomFor)
{
    const BoxSight shown = shownWith(GetParam().message, GetParam().explanation);
    EXPECT_TRUE(shown.EndInSight()) << shown.WhereTheEndIs();
    EXPECT_EQ(shown.scrollBarShown, GetParam().scrolls) << shown.WhereTheEndIs();
    EXPECT_TRUE(shown.FitsTheScreen());
}

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, LastLine,
    ::testing::Values(EndCase{"NoExplanation", offering("2.0.0"), "", false},
                      EndCase{"OneWord", offering("2.0.0"), "x", false},
                      EndCase{"ThreeLines", offering("2.0.0"), linesOf(3), false},
                      EndCase{"LongVersion", offering(std::string(300, '7')), "Bug fixes.", false},
                      EndCase{"EnoughLinesToScroll", offering("2.0.0"), linesOf(100), true},
                      EndCase{"TooLongToMeasure", offering("2.0.0"), Repeated("Faster calls. ", 30000), true}),
    [](const auto& info) { return std::string(info.param.what); });

class ExplanationLines : public ::testing::TestWithParam<int> {};

// From none, past those that fill the box on each screen, to a few more.
TEST_P(ExplanationLines, EndInSight)
{
    const BoxSight shown = shownWith(offering("2.0.0"), linesOf(GetParam()));
    EXPECT_TRUE(shown.EndInSight()) << shown.WhereTheEndIs();
}

INSTANTIATE_TEST_SUITE_P(MessageDialog, ExplanationLines, ::testing::Range(0, 51));

bool writeScreenConfiguration(const QString& path, const QSize& screen)
{
    const QJsonObject only{{"name", "Main"}, {"x", 0}, {"y", 0}, {"width", screen.width()}, {"height", screen.height()},
                           {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1.0}};
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{only}}}).toJson()) > 0;
}

// The name of the variable that tells a program of OtherScreens' the size of
// the screen it was given, as SizeName writes it.
const char* const ScreenGiven = "VORNALEE_TEST_SCREEN";

// Qt would fall back to its usual screen, unseen, if it could not read the
// screen given: the program of each screen checks its own.
TEST(MessageDialog, ShowsOnTheScreenGiven)
{
    const QString given = qEnvironmentVariable(ScreenGiven);
    if (given.isEmpty())
        GTEST_SKIP() << "runs in the programs OtherScreens starts";
    EXPECT_EQ(SizeName(QGuiApplication::primaryScreen()->size()), given.toStdString());
}

class OtherScreens : public ::testing::TestWithParam<QSize> {};

// The offscreen screen's size is set once, as a program starts, so the
// tables of texts above run again in a program of their own on each screen.
TEST_P(OtherScreens, ShowTheLastLineOfEveryText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString configuration = folder.filePath("screen.json");
    ASSERT_TRUE(writeScreenConfiguration(configuration, GetParam()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration);
    environment.insert(ScreenGiven, QString::fromStdString(SizeName(GetParam())));
    QProcess tables;
    tables.setProcessEnvironment(environment);
    tables.setProcessChannelMode(QProcess::MergedChannels);
    tables.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=MessageDialog.ShowsOnTheScreenGiven:MessageDialog/LastLine.*:MessageDialog/ExplanationLines.*"});
    ASSERT_TRUE(tables.waitForFinished(60000));
    const std::string said = QString::fromLocal8Bit(tables.readAll()).toStdString();
    EXPECT_EQ(tables.exitStatus(), QProcess::NormalExit) << said;
    EXPECT_EQ(tables.exitCode(), 0) << said;
    EXPECT_NE(said.find("[  PASSED  ]"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(MessageDialog, OtherScreens,
                         ::testing::Values(QSize(1024, 768), QSize(1280, 1024)),
                         [](const auto& info) { return "Screen" + SizeName(info.param); });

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
