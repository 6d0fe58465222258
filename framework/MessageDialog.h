#pragma once

#include <string>

namespace fw {

struct MessageDialogButton {
    std::string Caption;
    bool Visible = false;
};

// A modal dialog with a message, a smaller explanation below it, an icon and
// up to three buttons. Only the action button shows unless the others are
// made visible.
class MessageDialog {
public:
    static constexpr int GraphicNote = 0;
    static constexpr int GraphicCaution = 1;
    static constexpr int GraphicStop = 2;
    static constexpr int GraphicQuestion = 3;

    std::string Title;
    std::string Message;
    std::string Explanation;
    int Icon = GraphicNote;
    MessageDialogButton ActionButton{"OK", true};
    MessageDialogButton CancelButton{"Cancel", false};
    MessageDialogButton AlternateActionButton{"", false};

    // Shows the dialog application-modal until a button is pressed; closing
    // it otherwise counts as its cancel button.
    const MessageDialogButton& ShowModal() const;
};

}  // namespace fw
