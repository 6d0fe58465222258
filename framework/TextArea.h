#pragma once

#include "Color.h"
#include "Control.h"
#include "StyledTextPrinter.h"

#include <functional>
#include <vector>

class QTextEdit;

namespace fw {

class Graphics;

// An editable, styled, multi-line text that wraps at its width. Positions
// and lengths count characters as Len does, from 0, a line break counting
// as one.
// Texts given to it may separate lines with carriage returns or line
// feeds; the text it gives back separates them with carriage returns.
class TextArea final : public Control {
public:
    TextArea(Window& owner, const std::string& name, int index);

    std::string Text() const;
    // Replaces the whole text, in the plain style.
    void SetText(const std::string& text);

    // The plain style: colours of text and background.
    void SetTextColor(Color color);
    void SetBackColor(Color color);
    void SetScrollbarHorizontal(bool shown);
    void SetScrollbarVertical(bool shown);
    // Whether Tab is typed as text; otherwise it moves the focus on.
    void SetAcceptTabs(bool accept);
    // Whether the selection is hidden while the area lacks the focus.
    void SetHideSelection(bool hide);
    // Underlines words unknown to the user's dictionary while they are typed.
    void SetAutomaticallyCheckSpelling(bool check);
    // Words the spell checking takes as known from now on, in every text
    // area: names of the program's own that no dictionary holds.
    void AcceptSpellings(const std::vector<std::string>& words);

    // The selection: setting its start puts the insertion point there with
    // nothing selected; its length then reaches from the start.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    // Of the first character selected, or of the character before the
    // insertion point.
    Color SelTextColor() const;
    void SetSelTextColor(Color color);
    // Whether every character selected is bold (with none selected, the
    // character before the insertion point).
    bool SelBold() const;
    void SetSelBold(bool bold);

    // A printer of the text as it stands now, for the surface and a width
    // in points.
    fw::StyledTextPrinter StyledTextPrinter(Graphics& graphics, double width) const;

    // Raised once when the window that holds the area is made.
    std::function<void(TextArea&)> Open;
    void RaiseOpen() override;

private:
    QTextEdit* edit() const;
    // The position after the last character.
    int endPosition() const;
    void setPaletteColor(int role, Color color);
};

}  // namespace fw
