#pragma once

#include "Window.h"

namespace fw {
class Label;
class PushButton;
}  // namespace fw

// Three bingo reference pages of other sites, one button each.
class Reference final : public fw::Window {
public:
    // The one references window, made on first use.
    static Reference& Instance();

    // Each opens its page in the user's browser and leaves the window open.
    void PushButton1_Action(fw::PushButton& button);
    void PushButton2_Action(fw::PushButton& button);
    void PushButton3_Action(fw::PushButton& button);

    // Controls, looked up by name on every call.
    fw::Label& StaticText1() const;
    fw::PushButton& PushButton1() const;
    fw::PushButton& PushButton2() const;
    fw::PushButton& PushButton3() const;

protected:
    void Layout() override;
    void CreateControls() override;
};
