#include "MessageDialogBox.h"

#include "MessageDialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace fw {
namespace {

// The texts' width, as in a message box, on a screen wide enough for it.
constexpr int TextWidth = 420;
// A run of letters longer than this is no word of a written text. Qt wraps
// such a run at word boundaries in a time that grows with its square
// (minutes for a megabyte), so a text holding one is wrapped anywhere.
constexpr int LongestWord = 200;
// Even in the narrowest letters, this many fill over a hundred lines at the
// texts' width: more than two thirds of any screen's height holds.
constexpr int LongestMeasured = 20000;

QStyle::StandardPixmap pixmapFor(int icon)
{
    switch (icon) {
    case MessageDialog::GraphicCaution: return QStyle::SP_MessageBoxWarning;
    case MessageDialog::GraphicStop: return QStyle::SP_MessageBoxCritical;
    case MessageDialog::GraphicQuestion: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

bool holdsALongWord(const QString& text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWord)
            return true;
    }
    return false;
}

// The texts as written: nothing in them is taken for markup or a link.
QString textsOf(const MessageDialog& dialog)
{
    QString text = QString::fromStdString(dialog.Message);
    if (!dialog.Explanation.empty())
        text += QStringLiteral("\n\n") + QString::fromStdString(dialog.Explanation);
    return text;
}

}  // namespace

MessageDialogBox::MessageDialogBox(const MessageDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog), icon_(pixmapFor(dialog.Icon))
{
    setWindowTitle(QString::fromStdString(dialog.Title));
    setWindowModality(Qt::ApplicationModal);
    auto* rows = new QVBoxLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    rows->addLayout(top);
    addIcon(*top);
    addTexts();
    top->addWidget(texts_);
    fitTexts();
    addButtons();
    rows->addWidget(buttons_);
}

const MessageDialogButton& MessageDialogBox::Run()
{
    exec();
    return Pressed();
}

const MessageDialogButton& MessageDialogBox::Pressed() const
{
    if (pressed_ && pressed_ == action_)
        return dialog_.ActionButton;
    if (pressed_ && pressed_ == alternate_)
        return dialog_.AlternateActionButton;
    return dialog_.CancelButton;
}

void MessageDialogBox::addIcon(QLayout& row)
{
    auto* icon = new QLabel;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(icon_, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    row.addWidget(icon);
}

void MessageDialogBox::addTexts()
{
    texts_ = new QTextEdit;
    texts_->setReadOnly(true);
    texts_->setFocusPolicy(Qt::NoFocus);
    texts_->setFrameShape(QFrame::NoFrame);
    texts_->viewport()->setAutoFillBackground(false);
    texts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString text = textsOf(dialog_);
    texts_->setWordWrapMode(holdsALongWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    texts_->setPlainText(text);
}

// Two thirds of the screen's height at most, which leaves room for the
// title bar, the buttons and the margins on any screen. Measured once the
// text area is in the box and polished, in the font it will show in.
void MessageDialogBox::fitTexts()
{
    texts_->ensurePolished();
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const int width = std::min(TextWidth, area.width() / 2);
    const int room = area.height() * 2 / 3;
    const int height = heightAt(width, room);
    const bool scrolls = height > room;
    // Should the texts still come out taller than measured, a scroll bar
    // reaches their end rather than leaving it hidden.
    texts_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    const int bar = scrolls ? texts_->verticalScrollBar()->sizeHint().width() : 0;
    texts_->setFixedSize(width + bar, std::min(height, room));
}

// A short text is laid out to learn its height. A long one needs more room
// than any screen has, and laying it out whole first would hold up the box
// for as long as that takes; the text area lays it out while it is up.
// The text area's own document is laid out again at the area's present
// width as soon as its size is asked for, so a copy is measured instead.
int MessageDialogBox::heightAt(int width, int room) const
{
    const QTextDocument& document = *texts_->document();
    if (document.characterCount() > LongestMeasured)
        return room + 1;
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setTextWidth(width);
    return qCeil(copy->size().height());
}

void MessageDialogBox::addButtons()
{
    buttons_ = new QDialogButtonBox;
    action_ = addShown(dialog_.ActionButton, QDialogButtonBox::AcceptRole);
    addShown(dialog_.CancelButton, QDialogButtonBox::RejectRole);
    alternate_ = addShown(dialog_.AlternateActionButton, QDialogButtonBox::ActionRole);
    if (auto* action = qobject_cast<QPushButton*>(action_))
        action->setDefault(true);
    connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        pressed_ = button;
        accept();
    });
}

QAbstractButton* MessageDialogBox::addShown(const MessageDialogButton& button, int role)
{
    if (!button.Visible)
        return nullptr;
    return buttons_->addButton(QString::fromStdString(button.Caption), static_cast<QDialogButtonBox::ButtonRole>(role));
}

}  // namespace fw
