#pragma once

#include "FolderItem.h"

namespace fw {

// Folders the desktop sets aside for programs.
class SpecialFolder {
public:
    // Where programs keep their users' settings: $XDG_CONFIG_HOME when it
    // is an absolute path, otherwise .config in the home folder, which is
    // $HOME or, when that is unset or empty, the user database's.
    static FolderItem Preferences();
};

}  // namespace fw
