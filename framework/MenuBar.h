#pragma once

#include "MenuItem.h"

namespace fw {

// A menu bar: its children are the menus, theirs the items. One bar may be
// shown by several windows; they share its items and check marks.
class MenuBar : public MenuItem {};

}  // namespace fw
