#pragma once

#include "Control.h"

class QProgressBar;

namespace fw {

// A progress bar from 0 to its maximum; a maximum of 0 makes it an
// indeterminate, running display.
class ProgressBar final : public Control {
public:
    ProgressBar(Window& owner, const std::string& name, int index);

    int Value() const;
    void SetValue(int value);
    int Maximum() const;
    void SetMaximum(int maximum);

private:
    QProgressBar* bar() const;
};

}  // namespace fw
