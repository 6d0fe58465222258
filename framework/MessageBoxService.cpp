#include "MessageBoxService.h"

#include "MessageDialogBox.h"

#include <QApplication>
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
        MessageDialogBox box(dialog, QApplication::activeWindow());
        return box.Run();
    }
};

}  // namespace

MessageBoxService& MessageBoxService::Real()
{
    static QtMessageBoxes boxes;
    return boxes;
}

}  // namespace fw
