#pragma once

#include "WindowRegistry.h"

namespace fw {

// The single-instance getter of a window class: the first use makes the
// window (design, controls, Open event), later uses return it, also from
// within its own Open and Close events. Once closed, the next use makes a
// fresh one.
template <class W>
class SingleWindow {
public:
    static W& Instance()
    {
        if (W* open = WindowRegistry::FindOpen<W>())
            return *open;
        // The framework deletes it after its close.
        W* made = new W();
        made->Make();
        return *made;
    }

    static bool Exists() { return WindowRegistry::FindOpen<W>() != nullptr; }
};

}  // namespace fw
