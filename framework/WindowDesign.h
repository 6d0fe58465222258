#pragma once

#include "Window.h"

namespace fw {

class Label;
class PushButton;

// The design of a window of fixed size: a close box, no maximize button,
// and the minimize button and modality as given.
struct WindowDesign {
    const char* title;
    int width;
    int height;
    bool minimizeButton;
    bool modal;
};

// Where a control stands and the font of its text.
struct ControlDesign {
    const char* name;
    Rect bounds;
    const char* font;
    double size;  // 0: the framework's default size
    bool bold;
};

struct LabelDesign {
    ControlDesign control;
    const char* text;
    int align;  // 0 left, 1 centre, 2 right
    bool multiline;
};

struct ButtonDesign {
    ControlDesign control;
    const char* caption;
};

void ApplyDesign(Window& window, const WindowDesign& design);
// Each adds one black label or button to the window, as designed.
Label& AddLabel(Window& window, const LabelDesign& design);
PushButton& AddButton(Window& window, const ButtonDesign& design);

}  // namespace fw
