#include "MessageBoxService.h"

#include "MessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace fw {
namespace {

constexpr int ButtonsMask = 0x7;
constexpr int IconMask = 0x70;
constexpr int SecondButtonDefault = 256;
constexpr int OkAndCancel = 1;

QMessageBox::Icon iconFor(int flags)
{
    switch (flags & IconMask) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::Icon dialogIcon(int icon)
{
    switch (icon) {
    case MessageDialog::GraphicNote: return QMessageBox::Information;
    case MessageDialog::GraphicCaution: return QMessageBox::Warning;
    case MessageDialog::GraphicStop: return QMessageBox::Critical;
    case MessageDialog::GraphicQuestion: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

class QtMessageBoxes final : public MessageBoxService {
public:
    int Show(const std::string& text, int flags, const std::string& title) override
    {
        QMessageBox box(iconFor(flags), QString::fromStdString(title), QString::fromStdString(text),
                        QMessageBox::NoButton, QApplication::activeWindow());
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        box.setDefaultButton(ok);
        if ((flags & ButtonsMask) == OkAndCancel) {
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            box.setEscapeButton(cancel);
            if (flags & SecondButtonDefault)
                box.setDefaultButton(cancel);
        }
        box.exec();
        return box.clickedButton() == ok ? 1 : 2;
    }

    const MessageDialogButton& ShowDialog(const MessageDialog& dialog) override
    {
        QMessageBox box(dialogIcon(dialog.Icon), QString::fromStdString(dialog.Title),
                        QString::fromStdString(dialog.Message), QMessageBox::NoButton, QApplication::activeWindow());
        box.setInformativeText(QString::fromStdString(dialog.Explanation));
        showAsPlainText(box);
        box.setWindowModality(Qt::ApplicationModal);
        QPushButton* action = addShown(box, dialog.ActionButton, QMessageBox::AcceptRole);
        QPushButton* cancel = addShown(box, dialog.CancelButton, QMessageBox::RejectRole);
        QPushButton* alternate = addShown(box, dialog.AlternateActionButton, QMessageBox::ActionRole);
        if (action)
            box.setDefaultButton(action);
        box.setEscapeButton(cancel);
        box.exec();
        const QAbstractButton* pressed = box.clickedButton();
        if (pressed && pressed == action)
            return dialog.ActionButton;
        if (pressed && pressed == alternate)
            return dialog.AlternateActionButton;
        return dialog.CancelButton;
    }

private:
    // The texts may come from outside (a file on a web server): they show as
    // written, never as markup with links that open on a click.
    static void showAsPlainText(QMessageBox& box)
    {
        box.setTextFormat(Qt::PlainText);
        if (auto* explanation = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            explanation->setTextFormat(Qt::PlainText);
            explanation->setOpenExternalLinks(false);
        }
    }

    static QPushButton* addShown(QMessageBox& box, const MessageDialogButton& button, QMessageBox::ButtonRole role)
    {
        return button.Visible ? box.addButton(QString::fromStdString(button.Caption), role) : nullptr;
    }
};

}  // namespace

MessageBoxService& MessageBoxService::Real()
{
    static QtMessageBoxes boxes;
    return boxes;
}

}  // namespace fw
