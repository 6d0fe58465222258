#pragma once

#include "Control.h"
#include "Window.h"

#include <vector>

namespace fw {

// The resizing kit, held by a window like a control: it remembers the
// window's layout at a reference size and rescales every control in
// proportion when the window's size changes. Label texts grow and shrink
// with the smaller of the two ratios, so that they keep fitting their boxes.
class RubberViews final : public Control {
public:
    RubberViews(Window& owner, const std::string& name, int index);

    // Takes the window's layout at this size as the reference; a width or
    // height of 0 stands for the window's current one.
    void Init(Window& window, int width, int height);
    // Centres the window on the usable area of the main screen.
    void CenterWindow();
    // Rescales the controls taken at Init to the window's current size
    // against the reference. The two options are the kit's extensions; this kit has none,
    // and either value rescales alike. Before Init it does nothing.
    void SizAll(Window& window, bool, bool);

private:
    struct Recorded {
        Control* control;
        Rect bounds;
        double textSize;
    };

    Window* window_ = nullptr;
    int referenceWidth_ = 0;
    int referenceHeight_ = 0;
    std::vector<Recorded> recorded_;
};

}  // namespace fw
