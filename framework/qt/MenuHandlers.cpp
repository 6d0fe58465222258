#include "MenuHandlers.h"

#include "Window.h"

#include <QApplication>
#include <QWidget>

#include <map>

namespace fw {
namespace {

using Bindings = std::map<std::string, MenuHandlers::Handler>;

Bindings& applicationBindings()
{
    static Bindings bindings;
    return bindings;
}

std::map<const Window*, Bindings>& windowBindings()
{
    static std::map<const Window*, Bindings> bindings;
    return bindings;
}

const Window* frontmostWindow()
{
    const QWidget* active = QApplication::activeWindow();
    for (const Window* window : Window::OpenWindows())
        if (window->NativeWindow() == active)
            return window;
    return nullptr;
}

const MenuHandlers::Handler* find(const Bindings& bindings, const std::string& itemName)
{
    const auto found = bindings.find(itemName);
    return found != bindings.end() ? &found->second : nullptr;
}

}  // namespace

void MenuHandlers::BindForApplication(const std::string& itemName, Handler handler)
{
    applicationBindings()[itemName] = std::move(handler);
}

void MenuHandlers::BindForWindow(const Window& window, const std::string& itemName, Handler handler)
{
    windowBindings()[&window][itemName] = std::move(handler);
}

void MenuHandlers::ForgetWindow(const Window& window) { windowBindings().erase(&window); }

void MenuHandlers::ForgetApplication() { applicationBindings().clear(); }

bool MenuHandlers::Dispatch(const std::string& itemName)
{
    const Handler* handler = nullptr;
    if (const Window* front = frontmostWindow(); front && windowBindings().count(front))
        handler = find(windowBindings().at(front), itemName);
    if (!handler)
        handler = find(applicationBindings(), itemName);
    if (!handler)
        return false;
    // The binding may go while the command runs (its window forgotten, the
    // item bound anew): the command runs from a copy of its own.
    const Handler command = *handler;
    command();
    return true;
}

}  // namespace fw
