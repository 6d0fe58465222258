#include "RealDialogBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void look(BoxSight& sight, const fw::MessageDialogBox& box, const QElapsedTimer& clock)
{
    sight.title = box.windowTitle();
    sight.texts = box.Texts().toPlainText();
    sight.icon = box.IconShown();
    sight.modal = box.isModal();
    sight.cameAfter = clock.isValid() ? clock.elapsed() : -1;
    sight.frame = box.frameGeometry();
    sight.scrollRange = box.Texts().verticalScrollBar()->maximum();
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        sight.captions << button->text();
        sight.buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
}

}  // namespace

bool BoxSight::FitsTheScreen() const
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    return screen.contains(frame)
        && std::all_of(buttons.begin(), buttons.end(), [&screen](const QRect& button) { return screen.contains(button); });
}

void AnswerRealBox(BoxSight& sight, BoxPress press, QElapsedTimer clock)
{
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &sight, press, clock] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = dynamic_cast<fw::MessageDialogBox*>(modal);
        if (qobject_cast<QDialog*>(modal) && modal->isVisible() && !box) {
            ADD_FAILURE() << "another dialog came up: " << modal->metaObject()->className();
            modal->close();
        }
        if (!box || !box->isVisible())
            return;
        look(sight, *box, clock);
        poll->stop();
        poll->deleteLater();
        press(*box);
    });
    poll->start(10);
}

int AnsweredRealBoxes::Show(const std::string& text, int, const std::string&)
{
    ADD_FAILURE() << "a message box came instead of the dialog: " << text;
    return 1;
}

const fw::MessageDialogButton& AnsweredRealBoxes::ShowDialog(const fw::MessageDialog& dialog)
{
    fw::MessageDialogBox box(dialog, QApplication::activeWindow());
    AnswerRealBox(sight_, press_, clock_);
    box.open();
    // Not QTest::qWaitFor, which deletes at once what the handlers below on
    // the stack have only let go (deleteLater), as a dialog's own loop never does.
    QDeadlineTimer deadline(30000);
    while (box.isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(box.isVisible()) << "the box was never answered";
    return box.Pressed();
}

BoxPress ClickOn(const QString& caption)
{
    return [caption](fw::MessageDialogBox& box) {
        for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
            if (button->text() == caption)
                QTest::mouseClick(button, Qt::LeftButton);
    };
}

std::string Repeated(const std::string& piece, std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += piece;
    return text;
}
