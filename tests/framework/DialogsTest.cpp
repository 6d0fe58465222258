#include "DesktopService.h"
#include "MessageDialog.h"
#include "ProgressBar.h"
#include "RecordingDesktop.h"
#include "RecordingMessageBoxes.h"
#include "Seam.h"
#include "Services.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the real dialog showed, read while it was up.
struct Shown {
    QString title, text, explanation;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    bool modal = false;
};

// Answers the next real message box with the press given, once it is up.
void answerRealBox(Shown& shown, std::function<void(QMessageBox&)> press)
{
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown = Shown{box->windowTitle(), box->text(), box->informativeText(), box->icon(), {}, box->isModal()};
        for (QAbstractButton* button : box->buttons())
            shown.captions << button->text();
        poll->deleteLater();
        press(*box);
    });
    poll->start(10);
}

std::function<void(QMessageBox&)> clickOn(const QString& caption)
{
    return [caption](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == caption)
                QTest::mouseClick(button, Qt::LeftButton);
    };
}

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
    std::function<void(QMessageBox&)> press;
    fw::MessageDialogButton fw::MessageDialog::*expected;
};

void PrintTo(const PressCase& press, std::ostream* out) { *out << press.what; }

class RealDialog : public ::testing::TestWithParam<PressCase> {};

TEST_P(RealDialog, ShowsItsTextsAndButtonsAndReturnsTheOnePressed)
{
    const fw::MessageDialog dialog = askingDialog();
    Shown shown;
    answerRealBox(shown, GetParam().press);
    const fw::MessageDialogButton& pressed = dialog.ShowModal();
    EXPECT_EQ(&pressed, &(dialog.*GetParam().expected));
    EXPECT_EQ(shown.title, "New version available!");
    EXPECT_EQ(shown.text, "Version 1.3.0 is now available.");
    EXPECT_EQ(shown.explanation, "Faster calls.\nNew patterns.");
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_TRUE(shown.modal);
    shown.captions.sort();
    EXPECT_EQ(shown.captions, (QStringList{"Cancel", "Go to Website", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, RealDialog,
    ::testing::Values(PressCase{"Action", clickOn("OK"), &fw::MessageDialog::ActionButton},
                      PressCase{"Cancel", clickOn("Cancel"), &fw::MessageDialog::CancelButton},
                      PressCase{"Alternate", clickOn("Go to Website"), &fw::MessageDialog::AlternateActionButton},
                      PressCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                                &fw::MessageDialog::CancelButton}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MessageDialog, ShowsOnlyTheActionButtonUnlessTheOthersAreMadeVisible)
{
    fw::MessageDialog plain;
    plain.Message = "Done.";
    Shown shown;
    answerRealBox(shown, clickOn("OK"));
    EXPECT_EQ(&plain.ShowModal(), &plain.ActionButton);
    EXPECT_EQ(shown.captions, QStringList{"OK"});
    EXPECT_EQ(shown.icon, QMessageBox::Information);
}

TEST(MessageDialog, ShowsMarkupInItsTextsAsWritten)
{
    fw::MessageDialog dialog;
    dialog.Message = "Version <b>2</b> is here";
    dialog.Explanation = "<a href=\"file:///etc/passwd\">Release notes</a>";
    Qt::TextFormat messageFormat = Qt::AutoText;
    Qt::TextFormat explanationFormat = Qt::AutoText;
    bool linksOpen = true;
    Shown shown;
    answerRealBox(shown, [&](QMessageBox& box) {
        messageFormat = box.textFormat();
        const auto* explanation = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_NE(explanation, nullptr);
        explanationFormat = explanation->textFormat();
        linksOpen = explanation->openExternalLinks();
        clickOn("OK")(box);
    });
    dialog.ShowModal();
    EXPECT_EQ(shown.text, "Version <b>2</b> is here");
    EXPECT_EQ(messageFormat, Qt::PlainText);
    EXPECT_EQ(explanationFormat, Qt::PlainText);
    EXPECT_FALSE(linksOpen);
}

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
