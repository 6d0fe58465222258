#pragma once

#include "FolderItem.h"

namespace fw {

// Folders the desktop sets aside for programs.
class SpecialFolder {
public:
    // Where programs keep their users' settings: $XDG_CONFIG_HOME when it
    // is an absolute path, otherwise .config in the home folder, which is
    // $HOME when that is an absolute path, otherwise the user database's.
    // The path is the variable's bytes as they stand.
    static FolderItem Preferences();
};

}  // namespace fw
