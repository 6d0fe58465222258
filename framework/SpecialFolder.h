#pragma once

#include "FolderItem.h"

namespace fw {

// Folders the desktop sets aside for programs.
class SpecialFolder {
public:
    // Where programs keep their users' settings: $XDG_CONFIG_HOME, by
    // default ~/.config.
    static FolderItem Preferences();
};

}  // namespace fw
