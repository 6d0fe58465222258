#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

namespace fw {

// Qt drops the desktop's close of a window (the X11 WM_DELETE_WINDOW
// message a window manager sends for the close box, a taskbar or a logout)
// while a modal box blocks that window. This filter sees the message first
// and hands such a close to the window, which carries it out.
class DesktopCloseFilter final : public QAbstractNativeEventFilter {
public:
    // The X server's number for WM_DELETE_WINDOW on this display.
    explicit DesktopCloseFilter(std::uint32_t deleteWindowAtom) : deleteWindowAtom_(deleteWindowAtom) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Installs the filter where the program runs on an X display (also
    // through XWayland); elsewhere Qt itself is the only route.
    static void InstallForDisplay();

private:
    std::uint32_t deleteWindowAtom_;
};

}  // namespace fw
