#pragma once

#include "Window.h"

namespace fw {
class Label;
class PopupMenu;
class PushButton;
}  // namespace fw

// The letters dialog: five pop-up menus of the letters "A" to "Z", one a
// column. Not modal; it shows "A" in all five whenever it is made, and only
// OK puts the letters chosen into use.
class Window2 final : public fw::Window {
public:
    // The open dialog, or a fresh one.
    static Window2& Instance();

    // Controls, looked up by name on every call.
    fw::PopupMenu& PM1() const;
    fw::PushButton& MyOK() const;
    fw::PushButton& PushButton2() const;
    fw::Label& Label1() const;
    fw::PopupMenu& PM2() const;
    fw::Label& Label2() const;
    fw::PopupMenu& PM3() const;
    fw::Label& Label3() const;
    fw::PopupMenu& PM4() const;
    fw::Label& Label4() const;
    fw::PopupMenu& PM5() const;
    fw::Label& Label5() const;

    // Puts the five letters chosen into use, marks "Change Letters" and closes.
    void MyOK_Action(fw::PushButton& button);
    // Closes, changing nothing.
    void PushButton2_Action(fw::PushButton& button);

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void makePopup(int column);
    void makeLabel(int column);
    fw::PopupMenu& popup(int column) const;
};
