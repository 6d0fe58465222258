#pragma once

#include "Color.h"
#include "Control.h"

class QLabel;

namespace fw {

// A single-line static text, shown as plain text whatever it holds.
class Label final : public Control {
public:
    Label(Window& owner, const std::string& name, int index);

    std::string Text() const;
    void SetText(const std::string& text);
    Color TextColor() const { return color_; }
    void SetTextColor(Color color);
    // 0 left, 1 centre, 2 right.
    void SetTextAlign(int align);

private:
    QLabel* label() const;

    Color color_;
};

}  // namespace fw
