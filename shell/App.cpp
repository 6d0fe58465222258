#include "App.h"

#include "ApplicationAddMenuHandlers.h"
#include "BingoSheets.h"
#include "BuildInfo.h"
#include "Help.h"
#include "HelpPrinting.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "Module1.h"
#include "Window1.h"

App::App(int& argc, char** argv) : fw::Application(argc, argv)
{
    SetVersion(BuildInfo::Name, BuildInfo::MajorVersion, BuildInfo::MinorVersion, BuildInfo::BugVersion);
    SetIcon(BuildInfo::Icon);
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

bool App::Helpshow_Action()
{
    Help::Instance().Show();
    return false;
}

bool App::FilePrintHelp_Action() { return HelpPrinting::Print(); }

void App::BingoPrint() { BingoSheets::PrintBatch(); }

App& App::Instance() { return static_cast<App&>(*fw::Application::Instance()); }
