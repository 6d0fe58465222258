#pragma once

#include "Color.h"
#include "Control.h"

class QLabel;

namespace fw {

// A static text, on one line unless made multi-line, shown as plain text
// whatever it holds.
class Label final : public Control {
public:
    Label(Window& owner, const std::string& name, int index);

    std::string Text() const;
    void SetText(const std::string& text);
    Color TextColor() const { return color_; }
    void SetTextColor(Color color);
    // 0 left, 1 centre, 2 right.
    void SetTextAlign(int align);
    // Widens the label, keeping its left edge, where its text needs more room;
    // never narrows it.
    void WidenToText();
    // A multi-line label wraps its text within its width.
    void SetMultiline(bool multiline);

private:
    QLabel* label() const;

    Color color_;
};

}  // namespace fw
