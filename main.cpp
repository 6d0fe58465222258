#include "App.h"
#include "Module1.h"

int main(int argc, char** argv)
{
    fw::Application::SetNoDesktopMessage(
        "Vornalee needs a graphical desktop session (X11 or Wayland); start it from the desktop.");
    Module1::Create();
    App app(argc, argv);
    return app.RunAlone();
}
