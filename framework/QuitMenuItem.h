#pragma once

#include "MenuItem.h"

namespace fw {

// The platform's quit: closes the windows, so their Close events run, then
// ends the program.
class QuitMenuItem final : public MenuItem {
protected:
    void defaultAction() override;
};

}  // namespace fw
