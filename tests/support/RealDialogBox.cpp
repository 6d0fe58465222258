#include "RealDialogBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Long enough for a busy machine to lay out a text as long as an update
// file may hold.
constexpr int EndMargin = 10000;

void lookAtTheEnd(BoxSight& sight, const fw::MessageDialogBox& box)
{
    const QTextEdit& texts = box.Texts();
    QScrollBar& bar = *texts.verticalScrollBar();
    sight.scrollBarShown = bar.isVisible();
    if (sight.scrollBarShown)
        bar.setValue(bar.maximum());
    QTextCursor end(texts.document());
    end.movePosition(QTextCursor::End);
    sight.end = texts.cursorRect(end);
    sight.viewport = texts.viewport()->rect();
}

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

std::string SizeName(const QSize& size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string BoxSight::WhereTheEndIs() const
{
    return "last line from " + std::to_string(end.top()) + " to " + std::to_string(end.bottom()) + " in a viewport of "
         + SizeName(viewport.size()) + (scrollBarShown ? " with" : " without") + " a scroll bar on a "
         + SizeName(QGuiApplication::primaryScreen()->size()) + " screen";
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

BoxPress SeeingTheEnd(BoxSight& sight, BoxPress press)
{
    return [&sight, press](fw::MessageDialogBox& box) {
        auto* poll = new QTimer(&box);
        const QDeadlineTimer deadline(EndMargin);
        QObject::connect(poll, &QTimer::timeout, &box, [poll, &sight, press, &box, deadline] {
            lookAtTheEnd(sight, box);
            if (sight.scrollBarShown && !sight.EndInSight() && !deadline.hasExpired())
                return;
            poll->stop();
            poll->deleteLater();
            press(box);
        });
        poll->start(10);
    };
}

std::string Repeated(const std::string& piece, std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += piece;
    return text;
}
