#pragma once

#include "Control.h"

#include <functional>

class QPushButton;

namespace fw {

// A push button. Return presses the window's default button, Escape its
// cancel button.
class PushButton final : public Control {
public:
    PushButton(Window& owner, const std::string& name, int index);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Default() const { return default_; }
    // Making a button the default takes the role from the window's others.
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }

    // Presses the button as a click would; a hidden or disabled one does not act.
    void Push();

    std::function<void(PushButton&)> Action;

private:
    QPushButton* button() const;

    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace fw
