#pragma once

#include "Window.h"

namespace fw {
class Label;
class PushButton;
}  // namespace fw

// Names the product and its running version; mails the author or opens the
// maker's web site.
class AboutBox final : public fw::Window {
public:
    // The one about box, made on first use.
    static AboutBox& Instance();

    // Starts a mail to the author in the user's mail program.
    void PushButton1_Action(fw::PushButton& button);
    // Opens the maker's web site in the user's browser.
    void PushButton2_Action(fw::PushButton& button);
    // Shows the running build's long version text.
    void StaticText4_Open(fw::Label& label);

    // Controls, looked up by name on every call.
    fw::PushButton& PushButton1() const;
    fw::PushButton& PushButton2() const;
    fw::Label& StaticText1() const;
    fw::Label& StaticText3() const;
    fw::Label& StaticText4() const;

    void Event_Open() override;

protected:
    void Layout() override;
    void CreateControls() override;
};
