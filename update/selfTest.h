#pragma once

#include "Window.h"

namespace fw {
class Label;
class PushButton;
}  // namespace fw

// The version window: shows the running version and starts an update check.
class selfTest final : public fw::Window {
public:
    // The one version window, made on first use.
    static selfTest& Instance();

    // Shows the running build's long version text.
    void Label2_Open(fw::Label& label);
    // Shows the update window, whose making starts the check.
    void PushButton1_Action(fw::PushButton& button);

    // Controls, looked up by name on every call.
    fw::Label& Label1() const;
    fw::Label& Label2() const;
    fw::PushButton& PushButton1() const;

    void Event_Open() override;

protected:
    void Layout() override;
    void CreateControls() override;
};
