#pragma once

#include <string>

namespace fw {

class MessageDialog;
struct MessageDialogButton;

// Modal message boxes. Flags follow the classic message-box convention:
// buttons in bits 0-2 (0 OK, 1 OK and Cancel), icon in bits 4-6 (16 stop,
// 32 question, 48 caution, 64 note), default button in bits 8-9 (256 the
// second). The result is 1 for OK and 2 for Cancel.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int Show(const std::string& text, int flags, const std::string& title) = 0;
    // Shows the dialog; the one of its buttons that was pressed.
    virtual const MessageDialogButton& ShowDialog(const MessageDialog& dialog) = 0;

    static MessageBoxService& Real();
};

}  // namespace fw
