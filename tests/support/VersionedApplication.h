#pragma once

#include "Application.h"

#include <string>

// An application object of the given version, for tests of what shows or
// compares the running version.
class VersionedApplication final : public fw::Application {
public:
    VersionedApplication(int major, int minor, int bug) : fw::Application(argc_, argv_)
    {
        SetVersion("Vornalee", major, minor, bug);
    }

private:
    static inline int argc_ = 1;
    static inline char name_[] = "vornalee";
    static inline char* argv_[] = {name_, nullptr};
};
