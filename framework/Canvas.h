#pragma once

#include "Control.h"

#include <functional>

namespace fw {

// A surface that paints nothing of its own, so what lies beneath shows
// through, and takes every mouse press within its bounds.
class Canvas final : public Control {
public:
    Canvas(Window& owner, const std::string& name, int index);

    // Given the press position relative to the canvas; returns whether the
    // press was handled.
    std::function<bool(Canvas&, int x, int y)> MouseDown;
};

}  // namespace fw
