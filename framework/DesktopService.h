#pragma once

#include <string>

namespace fw {

// What the program asks of the desktop outside its own windows: opening an
// address in the user's browser or mail program, and the system beep.
class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Hands the address to the desktop's default program for it and returns
    // at once.
    virtual void ShowURL(const std::string& address) = 0;
    virtual void Beep() = 0;

    static DesktopService& Real();
};

}  // namespace fw
