#pragma once

#include "Color.h"
#include "Control.h"

namespace fw {

// A filled rectangle with a border, drawn by the framework.
class Rectangle final : public Control {
public:
    Rectangle(Window& owner, const std::string& name, int index);

    Color FillColor() const { return fill_; }
    void SetFillColor(Color color);
    Color BorderColor() const { return border_; }
    void SetBorderColor(Color color);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

private:
    friend class RectangleWidget;

    Color fill_ = RGB(255, 255, 255);
    Color border_ = RGB(0, 0, 0);
    int borderWidth_ = 1;
};

}  // namespace fw
