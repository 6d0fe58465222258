#include "CallerProgram.h"
#include "DesktopCloseFilter.h"
#include "MessageBoxService.h"
#include "PrinterService.h"
#include "SpecialFiles.h"

#include <QApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <functional>

namespace {

constexpr std::uint32_t DeleteWindowAtom = 321;

// The desktop asks the window to close, as a window manager's close box, a
// taskbar or a logout does: with the X11 message the program sees first.
bool closeFromTheDesktop(fw::Window& window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.NativeWindow()->internalWinId());
    message.data.data32[0] = DeleteWindowAtom;
    fw::DesktopCloseFilter filter(DeleteWindowAtom);
    return filter.nativeEventFilter("xcb_generic_event_t", &message, nullptr);
}

// The real Qt boxes and dialogs, so that the close meets real ones.
class DesktopClose : public CallerProgram {
protected:
    fw::ScopedSeam<fw::MessageBoxService> realBoxes{fw::MessageBoxService::Real()};
    fw::ScopedSeam<fw::PrinterService> realPrinter{fw::PrinterService::Real()};
};

struct ModalCase {
    const char* name;
    void (*before)(DesktopClose&);  // brings the program to where the box can come
    const char* command;            // the menu command or button that brings the box up
};

void startGame(DesktopClose&) { Window1::Instance().StartGame().Push(); }
void nothing(DesktopClose&) {}

const ModalCase ModalCases[] = {
    {"the Clear Game confirmation", startGame, "ClearGame"},
    {"the message refusing letters during a game", startGame, "SetupChangeLetters"},
    {"the sheets' print dialog", nothing, "FilePrint"},
    {"the help's print dialog", nothing, "FilePrintHelp"},
};

// A close of the caller window while a modal box is up ends the box as its
// Cancel would; the window then closes as usual: settings written, exit code 0.
TEST_F(DesktopClose, ACloseWhileAModalBoxIsUpEndsTheProgramWithTheSettingsWritten)
{
    for (const ModalCase& c : ModalCases) {
        HangGuard guard(std::string("closing the caller window over ") + c.name, 30);
        freshProgram();
        bool boxWasUp = false;
        bool handedOver = false;
        QTimer::singleShot(0, [&] {
            caller().Show();
            choose("FontColorRed");
            choose("SoundOff");
            c.before(*this);
            QTimer::singleShot(0, [&] {
                boxWasUp = QApplication::activeModalWidget() != nullptr;
                handedOver = closeFromTheDesktop(caller());
            });
            c.command == std::string("ClearGame") ? caller().ClearGame().Push() : choose(c.command);
        });
        EXPECT_EQ(app->Run(), 0) << c.name;
        EXPECT_TRUE(boxWasUp) << c.name;
        EXPECT_TRUE(handedOver) << c.name;
        EXPECT_FALSE(fw::SingleWindow<Window1>::Exists()) << c.name;
        const SettingsFile::Settings saved = savedSettings();
        EXPECT_EQ(saved.fontColor, "Red") << c.name;
        EXPECT_FALSE(saved.sound) << c.name;
    }
}

// Without a modal box Qt delivers the close itself.
TEST_F(DesktopClose, ACloseWithoutAModalBoxIsLeftToQt)
{
    caller().Show();
    EXPECT_FALSE(closeFromTheDesktop(caller()));
    EXPECT_TRUE(fw::SingleWindow<Window1>::Exists());
}

}  // namespace
