#pragma once

namespace fw {

// The usable area of a screen (without panels and docks), in points.
struct ScreenArea {
    int AvailableLeft = 0;
    int AvailableTop = 0;
    int AvailableWidth = 0;
    int AvailableHeight = 0;
};

// Screen 0 is the main screen; an index beyond the last gives the main screen.
ScreenArea Screen(int index);

}  // namespace fw
