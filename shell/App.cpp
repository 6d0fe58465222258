#include "App.h"

#include "AboutBox.h"
#include "ApplicationAddMenuHandlers.h"
#include "BingoSheets.h"
#include "BuildInfo.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "Module1.h"
#include "Reference.h"
#include "Window1.h"
#include "selfTest.h"

App::App(int& argc, char** argv) : fw::Application(argc, argv)
{
    SetVersion(BuildInfo::Name, BuildInfo::MajorVersion, BuildInfo::MinorVersion, BuildInfo::BugVersion);
    SetMenuBar(MenuBar1::Instance());
    ApplicationAddMenuHandlers();
}

App::~App()
{
    fw::Window::ReleaseAll();
    Module1::Release();
    MenuBar1::Release();
    MenuBar2::Release();
}

void App::Event_Open() { Window1::Instance().Show(); }

bool App::ReferenceShow_Action()
{
    Reference::Instance().Show();
    return false;
}

bool App::BingoCallerHelpAbout_Action()
{
    AboutBox::Instance().Show();
    return false;
}

bool App::CheckforUpdateCheckNow_Action()
{
    selfTest::Instance().Show();
    return true;
}

void App::BingoPrint() { BingoSheets::PrintBatch(); }

App& App::Instance() { return static_cast<App&>(*fw::Application::Instance()); }
