#pragma once

#include <typeinfo>
#include <vector>

namespace fw {

class Window;

// Every window from its making to its deletion, in one place. A window is
// open until its close begins, closing while its Close event runs, then
// closed: hidden, its timers stopped, and deleted by the framework once no
// event handler is on the stack, since the handler that closed it (a menu
// command in a long batch, a box's nested event loop) may belong to it.
class WindowRegistry {
public:
    static void Made(Window& window);
    static void Deleted(Window& window);

    // False when the window's close has begun already.
    static bool BeginClose(Window& window);
    static void EndClose(Window& window);

    // The windows whose close has not ended, in the order they were made.
    static std::vector<Window*> Open();
    // The windows whose close has not begun.
    static std::vector<Window*> NotClosing();

    // The open window of exactly this class, if any.
    template <class W>
    static W* FindOpen()
    {
        for (Window* window : Open())
            if (typeid(*window) == typeid(W))
                return static_cast<W*>(window);
        return nullptr;
    }

    // Deletes every window, open or closed: the last step before the program ends.
    static void ReleaseAll();
};

}  // namespace fw
