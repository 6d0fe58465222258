#pragma once

#include <functional>
#include <string>

namespace fw {

class Window;

// Menu commands bound by item name, by the application or by one window.
// The frontmost window's binding takes precedence over the application's.
class MenuHandlers {
public:
    using Handler = std::function<bool()>;

    static void BindForApplication(const std::string& itemName, Handler handler);
    static void BindForWindow(const Window& window, const std::string& itemName, Handler handler);
    // Forgets a window's bindings when it goes.
    static void ForgetWindow(const Window& window);
    static void ForgetApplication();

    // Runs the handler bound to the name; false when none is bound.
    static bool Dispatch(const std::string& itemName);
};

}  // namespace fw
