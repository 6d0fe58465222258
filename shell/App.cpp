#include "App.h"

#include "BingoSheets.h"
#include "BuildInfo.h"
#include "Module1.h"
#include "Window1.h"

App::App(int& argc, char** argv) : fw::Application(argc, argv)
{
    SetVersion(BuildInfo::Name, BuildInfo::MajorVersion, BuildInfo::MinorVersion, BuildInfo::BugVersion);
}

App::~App() { Module1::Release(); }

void App::Event_Open() { Window1::Instance().Show(); }

void App::BingoPrint() { BingoSheets::PrintBatch(); }

App& App::Instance() { return static_cast<App&>(*fw::Application::Instance()); }
