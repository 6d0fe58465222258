#pragma once

#include "MenuItem.h"

namespace fw {

// An item meant for the application menu; Linux desktops have none, so it
// stays in the menu it is appended to.
class AppleMenuItem final : public MenuItem {};

}  // namespace fw
