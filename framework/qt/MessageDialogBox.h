#pragma once

#include <QDialog>
#include <QStyle>

class QAbstractButton;
class QDialogButtonBox;
class QTextEdit;

namespace fw {

class MessageDialog;
struct MessageDialogButton;

// The Qt dialog that shows a MessageDialog: its icon, its message and
// explanation as written, and its buttons. The texts share one read-only
// area that scrolls once they are longer than the screen has room for, so
// the dialog always fits the screen with its buttons in reach, and texts as
// long as an update file may hold are laid out in a moment.
class MessageDialogBox final : public QDialog {
public:
    MessageDialogBox(const MessageDialog& dialog, QWidget* parent);

    // Shows the box application-modal until it is answered; the button
    // pressed, the cancel button when it was closed otherwise.
    const MessageDialogButton& Run();
    // The button pressed once the box has been answered.
    const MessageDialogButton& Pressed() const;

    // The message, a blank line and the explanation (when there is one).
    QTextEdit& Texts() const { return *texts_; }
    QStyle::StandardPixmap IconShown() const { return icon_; }

private:
    void addIcon(QLayout& row);
    void addTexts();
    void fitTexts();
    int heightAt(int width, int room) const;
    void addButtons();
    QAbstractButton* addShown(const MessageDialogButton& button, int role);

    const MessageDialog& dialog_;
    QStyle::StandardPixmap icon_;
    QTextEdit* texts_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QAbstractButton* action_ = nullptr;
    QAbstractButton* alternate_ = nullptr;
    QAbstractButton* pressed_ = nullptr;
};

}  // namespace fw
