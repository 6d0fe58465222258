#pragma once

#include "MenuItem.h"

// The items of the Edit menu that the caller window's bar and the help
// window's bar share, found by name in the window's bar on every call.
template <class W>
class EditMenuItems {
public:
    fw::MenuItem& EditMenu() const { return item("EditMenu"); }
    fw::MenuItem& EditSelectAll() const { return item("EditSelectAll"); }
    fw::MenuItem& UntitledMenu0() const { return item("UntitledMenu0"); }
    fw::MenuItem& EditClear() const { return item("EditClear"); }
    fw::MenuItem& EditPaste() const { return item("EditPaste"); }
    fw::MenuItem& EditCopy() const { return item("EditCopy"); }
    fw::MenuItem& EditCut() const { return item("EditCut"); }
    fw::MenuItem& UntitledMenu1() const { return item("UntitledMenu1"); }
    fw::MenuItem& EditUndo() const { return item("EditUndo"); }

private:
    fw::MenuItem& item(const char* name) const
    {
        return static_cast<const W&>(*this).template MenuItemByName<fw::MenuItem>(name);
    }
};
