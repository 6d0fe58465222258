#pragma once

#include "EditMenuItems.h"
#include "Window.h"

namespace fw {
class MenuItem;
class TextArea;
}  // namespace fw

// The help window: the help text, its headings blue and bold, in a text
// area the user may scroll, select, copy and edit until the window closes.
// It has its own menu bar and prints the help itself while frontmost.
class Help final : public fw::Window, public EditMenuItems<Help> {
public:
    // The open help window, or a new one, made visible with the stored text.
    static Help& Instance();

    fw::TextArea& TextArea1() const;
    // Styles the heading lines of the area's text and puts the insertion
    // point at the start, with nothing selected.
    void TextArea1_Open(fw::TextArea& area);

    // Items of the window's menu bar, looked up by name on every call.
    fw::MenuItem& FileMenu() const;
    fw::MenuItem& FilePrintHelp() const;

    void AddMenuHandlers() override;
    // Prints the help text, then closes the window; always handled.
    bool FilePrintHelp_Action();

protected:
    void Layout() override;
    void CreateControls() override;
};
