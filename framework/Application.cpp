#include "Application.h"

#include "DesktopCloseFilter.h"
#include "EventDepthApplication.h"
#include "MenuHandlers.h"
#include "RunningCopy.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace fw {
namespace {

Application* running = nullptr;
std::string noDesktopMessage = "This program needs a graphical desktop session.";

// Ends at once: nothing of the program's has been made that needs saving,
// and Qt is half made.
[[noreturn]] void endForWantOfADesktop()
{
    std::fprintf(stderr, "%s\n", noDesktopMessage.c_str());
    std::fflush(stderr);
    std::_Exit(Application::NoDesktopExitCode);
}

// Qt names a missing desktop only in its platform variables, and otherwise
// ends the process with an abort and advice to reinstall.
bool desktopNamed()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// A desktop named but not there (a display that has gone) ends in Qt's fatal
// message while the application is made.
void fatalMeansNoDesktop(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        endForWantOfADesktop();
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

std::unique_ptr<QApplication> makeQtApplication(int& argc, char** argv)
{
    if (!desktopNamed())
        endForWantOfADesktop();
    const QtMessageHandler previous = qInstallMessageHandler(fatalMeansNoDesktop);
    auto application = std::make_unique<EventDepthApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

}  // namespace

Application::Application(int& argc, char** argv)
{
    // A file-size limit would otherwise end the program with a signal at the
    // first write beyond it; ignored, the write fails like one to a full disk
    // and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!QApplication::instance())
        qtApplication_ = makeQtApplication(argc, argv);
    DesktopCloseFilter::InstallForDisplay();
    running = this;
}

void Application::SetNoDesktopMessage(const std::string& message) { noDesktopMessage = message; }

Application::~Application()
{
    WindowRegistry::ReleaseAll();
    MenuHandlers::ForgetApplication();
    if (running == this)
        running = nullptr;
}

Application* Application::Instance() { return running; }

int Application::Run()
{
    // Only Quit ends the program, whatever windows come and go.
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, QApplication::instance(), [this] { Event_Open(); });
    return QApplication::exec();
}

int Application::RunAloneOn(const FolderItem& settingsFile)
{
    runningCopy_ = std::make_unique<RunningCopy>(settingsFile);
    const RunningCopy::Start start = runningCopy_->HowStarted();
    if (start == RunningCopy::Start::AgainUnanswered)
        std::fprintf(stderr, "%s runs already but has not answered; its window comes to the front once it does.\n",
                     qPrintable(QApplication::applicationName()));
    if (start != RunningCopy::Start::First)
        return 0;
    runningCopy_->StartedAgain = [this] { Event_StartedAgain(); };
    return Run();
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    MenuHandlers::BindForApplication(itemName, std::move(handler));
}

void Application::SetIcon(const std::string& path)
{
    QApplication::setWindowIcon(QIcon(QString::fromStdString(path)));
}

void Application::SetVersion(const std::string& name, int major, int minor, int bug)
{
    major_ = major;
    minor_ = minor;
    bug_ = bug;
    QApplication::setApplicationName(QString::fromStdString(name));
    QApplication::setApplicationVersion(QString::fromStdString(ShortVersion()));
}

std::string Application::ShortVersion() const
{
    return std::to_string(major_) + "." + std::to_string(minor_) + "." + std::to_string(bug_);
}

std::string Application::LongVersion() const { return ShortVersion(); }

}  // namespace fw
