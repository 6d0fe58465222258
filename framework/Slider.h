#pragma once

#include "Control.h"

#include <functional>

class QSlider;

namespace fw {

// A horizontal slider. ValueChanged is raised when the user moves it and
// whenever code sets its value, even to the value it already has.
class Slider final : public Control {
public:
    Slider(Window& owner, const std::string& name, int index);

    int Minimum() const;
    int Maximum() const;
    void SetRange(int minimum, int maximum);
    int Value() const;
    void SetValue(int value);
    void SetLineStep(int step);
    void SetPageStep(int step);
    // With live scroll the value changes while the knob is dragged.
    void SetLiveScroll(bool live);

    std::function<void(Slider&)> ValueChanged;

private:
    QSlider* slider() const;
    void raiseValueChanged();
};

}  // namespace fw
