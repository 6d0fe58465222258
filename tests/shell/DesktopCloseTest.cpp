#include "CallerProgram.h"
#include "DesktopCloseFilter.h"
#include "MessageBoxService.h"
#include "PrinterService.h"
#include "SpecialFiles.h"

#include <QApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr std::uint32_t MadeUpDeleteWindowAtom = 321;

bool onAnXDisplay() { return QGuiApplication::platformName() == "xcb"; }

xcb_atom_t atomNamed(xcb_connection_t* connection, const std::string& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// What a window manager sends for a window's close box, a taskbar's close
// or a logout, from a connection of its own to the display, which stays
// open as a window manager's does.
void sendDeleteWindow(fw::Window& window)
{
    static xcb_connection_t* manager = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(manager), 0);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.NativeWindow()->winId());
    message.type = atomNamed(manager, "WM_PROTOCOLS");
    message.data.data32[0] = atomNamed(manager, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(manager, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(manager);
}

// The same message handed straight to the program's filter, where there is
// no display (offscreen); true when the filter took it.
bool filterDeleteWindow(fw::Window& window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.NativeWindow()->internalWinId());
    message.data.data32[0] = MadeUpDeleteWindowAtom;
    fw::DesktopCloseFilter filter(MadeUpDeleteWindowAtom);
    return filter.nativeEventFilter("xcb_generic_event_t", &message, nullptr);
}

// The desktop asks the window to close. On a real display (ctest's
// shell_tests_on_x) the message goes through the X server and Qt as it
// does for a user; offscreen, it is handed to the filter.
bool closeFromTheDesktop(fw::Window& window)
{
    if (!onAnXDisplay())
        return filterDeleteWindow(window);
    sendDeleteWindow(window);
    return true;
}

// The real Qt boxes and dialogs, so that the close meets real ones.
class DesktopClose : public CallerProgram {
protected:
    fw::ScopedSeam<fw::MessageBoxService> realBoxes{fw::MessageBoxService::Real()};
    fw::ScopedSeam<fw::PrinterService> realPrinter{fw::PrinterService::Real()};
};

// A close of the caller window while a modal box is up ends the box as its
// Cancel would; the window then closes as usual: settings written, exit code 0.
TEST_F(DesktopClose, ACloseWhileAModalBoxIsUpEndsTheProgramWithTheSettingsWritten)
{
    // Each brings a box up, from where the program must be for it to come.
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"the Clear Game confirmation",
         [] {
             Window1::Instance().StartGame().Push();
             Window1::Instance().ClearGame().Push();
         }},
        {"the message refusing letters during a game",
         [this] {
             Window1::Instance().StartGame().Push();
             choose("SetupChangeLetters");
         }},
        {"the sheets' print dialog", [this] { choose("FilePrint"); }},
        {"the help's print dialog", [this] { choose("FilePrintHelp"); }},
    };
    for (const auto& [name, bringUpTheBox] : boxes) {
        HangGuard guard(std::string("closing the caller window over ") + name, 30);
        freshProgram();
        bool handedOver = false;
        // The close comes once the box is up, whichever event loop runs it.
        QTimer closeOnceABoxIsUp;
        closeOnceABoxIsUp.callOnTimeout([&] {
            if (!QApplication::activeModalWidget())
                return;
            closeOnceABoxIsUp.stop();
            handedOver = closeFromTheDesktop(caller());
        });
        QTimer::singleShot(0, [&] {
            caller().Show();
            choose("FontColorRed");
            choose("SoundOff");
            closeOnceABoxIsUp.start(10);
            bringUpTheBox();
        });
        EXPECT_EQ(app->Run(), 0) << name;
        EXPECT_FALSE(closeOnceABoxIsUp.isActive()) << name << ": a box came up";
        EXPECT_TRUE(handedOver) << name;
        EXPECT_FALSE(fw::SingleWindow<Window1>::Exists()) << name;
        const SettingsFile::Settings saved = savedSettings();
        EXPECT_EQ(saved.fontColor, "Red") << name;
        EXPECT_FALSE(saved.sound) << name;
    }
}

// Without a modal box Qt delivers the close itself.
TEST_F(DesktopClose, ACloseWithoutAModalBoxIsLeftToQt)
{
    caller().Show();
    EXPECT_FALSE(filterDeleteWindow(caller()));
    EXPECT_TRUE(fw::SingleWindow<Window1>::Exists());
}

}  // namespace
