#include "Application.h"

#include "MenuHandlers.h"
#include "Window.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace fw {
namespace {

Application* running = nullptr;

}  // namespace

Application::Application(int& argc, char** argv)
{
    if (!QApplication::instance())
        qtApplication_ = std::make_unique<QApplication>(argc, argv);
    running = this;
}

Application::~Application()
{
    Window::ReleaseAll();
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
    const int exitCode = QApplication::exec();
    Window::ReleaseAll();
    return exitCode;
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
    name_ = name;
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

std::string Application::LongVersion() const { return name_ + " " + ShortVersion(); }

}  // namespace fw
