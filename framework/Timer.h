#pragma once

#include "Control.h"

#include <functional>
#include <memory>

class QTimer;

namespace fw {

// A timer held by a window like a control. Mode 0 is off, 1 fires once,
// 2 repeats; the first tick comes one period after the start.
class Timer final : public Control {
public:
    static constexpr int Off = 0;
    static constexpr int Single = 1;
    static constexpr int Multiple = 2;

    Timer(Window& owner, const std::string& name, int index);
    ~Timer() override;

    int Mode() const { return mode_; }
    void SetMode(int mode);
    int Period() const;
    // A new period takes effect on a running timer.
    void SetPeriod(int milliseconds);

    void WindowClosed() override { SetMode(Off); }

    std::function<void(Timer&)> Action;

private:
    void tick();

    std::unique_ptr<QTimer> timer_;
    int mode_ = Off;
};

}  // namespace fw
