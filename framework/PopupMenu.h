#pragma once

#include "ListControl.h"

namespace fw {

// A list of choices of which one shows; the user picks another from the
// list that pops up, and cannot type one.
class PopupMenu final : public ListControl {
public:
    PopupMenu(Window& owner, const std::string& name, int index) : ListControl(owner, name, index, false) {}
};

}  // namespace fw
