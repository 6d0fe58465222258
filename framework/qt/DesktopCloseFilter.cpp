#include "DesktopCloseFilter.h"

#include "Window.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace fw {
namespace {

constexpr std::uint8_t SentByAnotherClient = 0x80;

Window* windowWithId(xcb_window_t id)
{
    for (Window* window : Window::OpenWindows())
        if (window->NativeWindow()->internalWinId() == id)
            return window;
    return nullptr;
}

xcb_atom_t internedAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

bool DesktopCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~SentByAnotherClient) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->data.data32[0] != deleteWindowAtom_)
        return false;
    // Without a modal box Qt delivers the close itself.
    if (!QApplication::activeModalWidget())
        return false;
    Window* closed = windowWithId(client->window);
    if (!closed)
        return false;
    closed->CloseFromDesktop();
    return true;
}

void DesktopCloseFilter::InstallForDisplay()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    static DesktopCloseFilter filter(internedAtom(x11->connection(), "WM_DELETE_WINDOW"));
    qApp->installNativeEventFilter(&filter);
}

}  // namespace fw
