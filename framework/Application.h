#pragma once

#include <memory>
#include <string>

#include <functional>

class QApplication;

namespace fw {

class FolderItem;
class MenuBar;
class RunningCopy;

// The application object: owns the event loop and raises Event_Open once
// the loop runs. The program's own application class derives from it.
class Application {
public:
    // Makes the Qt application unless one exists already (tests make their
    // own). Without a desktop to show windows on, it gives the message set by
    // SetNoDesktopMessage and ends the process with code 1.
    Application(int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until Quit; returns its exit code.
    int Run();
    // Runs as Run does, as the one copy of the program for the user and this
    // settings file (see RunningCopy). Where a copy runs already, that copy's
    // Event_StartedAgain follows instead, and this returns 0 at once.
    int RunAloneOn(const FolderItem& settingsFile);

    virtual void Event_Open() {}
    // The program was started again while this copy runs.
    virtual void Event_StartedAgain() {}

    fw::MenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar& bar) { menuBar_ = &bar; }
    // Binds a menu command by item name for the whole application.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);

    // The icon of every window, from an image file or a resource (":/...").
    void SetIcon(const std::string& path);

    int MajorVersion() const { return major_; }
    int MinorVersion() const { return minor_; }
    int BugVersion() const { return bug_; }
    // "1.2.3"
    std::string ShortVersion() const;
    // The version as a window shows it under the program's name: "1.2.3"
    std::string LongVersion() const;

    // The running application object; null before it is made.
    static Application* Instance();

    // What to tell a user who starts the program where no window can be shown.
    static void SetNoDesktopMessage(const std::string& message);
    static constexpr int NoDesktopExitCode = 1;

protected:
    void SetVersion(const std::string& name, int major, int minor, int bug);

private:
    std::unique_ptr<QApplication> qtApplication_;
    // Its socket goes before the Qt application.
    std::unique_ptr<RunningCopy> runningCopy_;
    fw::MenuBar* menuBar_ = nullptr;
    int major_ = 0;
    int minor_ = 0;
    int bug_ = 0;
};

}  // namespace fw
