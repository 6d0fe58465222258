#include "App.h"

#include "AboutBox.h"
#include "ApplicationAddMenuHandlers.h"
#include "BingoSheets.h"
#include "BuildInfo.h"
#include "CallRules.h"
#include "CheckGroups.h"
#include "ColumnLetters.h"
#include "Help.h"
#include "HelpPrinting.h"
#include "Label.h"
#include "MenuBar1.h"
#include "MenuBar2.h"
#include "Module1.h"
#include "Reference.h"
#include "Services.h"
#include "SettingsFile.h"
#include "Window1.h"
#include "Window2.h"
#include "selfTest.h"

namespace {

constexpr int LettersDialogOffset = 20;

// Puts the value of the chosen item of a check group into the setting and
// moves the group's check mark to that item.
template <class Group, class Setting>
void choose(const Group& group, const char* item, Setting& setting)
{
    setting = CheckGroups::ByItem(group, item).value;
    CheckGroups::CheckOnly(MenuBar1::Instance(), group, setting);
}

bool chooseSound(const char* item)
{
    choose(CheckGroups::Sound, item, Module1::SoundFlag);
    if (Module1::SoundFlag)
        fw::RestartVoice();
    else
        fw::DropWaitingSpeech();
    return false;
}

bool chooseBatchSize(const char* item)
{
    choose(CheckGroups::BatchSizes, item, Module1::BatchSize);
    return false;
}

bool chooseColourScheme(const char* item)
{
    choose(CheckGroups::FontColors, item, Module1::FontColor);
    Window1::Instance().UpdateFont();
    return true;
}

// Letters change only between games; otherwise the user is told so.
bool lettersMayChange()
{
    if (Window1::Instance().ThisCall().Text() == CallRules::ReadyText)
        return true;
    fw::MsgBox("You can only set Letters between games!");
    return false;
}

}  // namespace

App::App(int& argc, char** argv) : fw::Application(argc, argv)
{
    SetVersion(BuildInfo::Name, BuildInfo::MajorVersion, BuildInfo::MinorVersion, BuildInfo::BugVersion);
    SetIcon(BuildInfo::Icon);
    SetMenuBar(MenuBar1::Instance());
    ApplicationAddMenuHandlers();
}

App::~App()
{
    Module1::Release();
    MenuBar1::Release();
    MenuBar2::Release();
}

int App::RunAlone() { return RunAloneOn(SettingsFile::Location()); }

void App::Event_Open() { Window1::Instance().Show(); }

// At the end of a run, while a batch finishes after the caller window has
// closed, there is no window to bring.
void App::Event_StartedAgain()
{
    if (Window1::Exists())
        Window1::Instance().SetFocus();
}

bool App::SoundOn_Action() { return chooseSound("SoundOn"); }

bool App::SoundOff_Action() { return chooseSound("SoundOff"); }

bool App::Helpshow_Action()
{
    Help::Instance().Show();
    return false;
}

bool App::FilePrint_Action()
{
    BingoPrint();
    return false;
}

bool App::ReferenceShow_Action()
{
    Reference::Instance().Show();
    return false;
}

bool App::PrintBatchSizeBingoSheets1_Action() { return chooseBatchSize("PrintBatchSizeBingoSheets1"); }

bool App::PrintBatchSizeBingoSheets2_Action() { return chooseBatchSize("PrintBatchSizeBingoSheets2"); }

bool App::PrintBatchSizeBingoSheets3_Action() { return chooseBatchSize("PrintBatchSizeBingoSheets3"); }

bool App::PrintBatchSizeBingoSheets_Action() { return chooseBatchSize("PrintBatchSizeBingoSheets"); }

bool App::PrintBatchSizeBingoSheets4_Action() { return chooseBatchSize("PrintBatchSizeBingoSheets4"); }

bool App::PrintBatchSizeBingoSheets5_Action() { return chooseBatchSize("PrintBatchSizeBingoSheets5"); }

bool App::BingoCallerHelpAbout_Action()
{
    AboutBox::Instance().Show();
    return false;
}

bool App::FontColorBlue_Action() { return chooseColourScheme("FontColorBlue"); }

bool App::FontColorGreen_Action() { return chooseColourScheme("FontColorGreen"); }

bool App::FontColorRed_Action() { return chooseColourScheme("FontColorRed"); }

bool App::FontColorOrange_Action() { return chooseColourScheme("FontColorOrange"); }

bool App::FontColorPurple_Action() { return chooseColourScheme("FontColorPurple"); }

bool App::FilePrintHelp_Action() { return HelpPrinting::Print(); }

bool App::CheckforUpdateCheckNow_Action()
{
    selfTest::Instance().Show();
    return true;
}

bool App::SetupUseDefaultLettersBINGO_Action()
{
    if (lettersMayChange())
        ColumnLetters::Use(Module1::DefaultLetters, true);
    return true;
}

bool App::SetupChangeLetters_Action()
{
    if (!lettersMayChange())
        return true;
    const Window1& caller = Window1::Instance();
    Window2& dialog = Window2::Instance();
    dialog.SetTop(caller.Top() + LettersDialogOffset);
    dialog.SetLeft(caller.Left() + LettersDialogOffset);
    dialog.Show();
    return true;
}

bool App::FontColorBlack_Action() { return chooseColourScheme("FontColorBlack"); }
void App::BingoPrint()
{
    const int cardNumber = Module1::CardNumber;
    // The card numbers a batch printed are kept at once, not only when the
    // caller window closes: after a crash or a kill the next run must not
    // print them again. A caller window closed meanwhile has saved them
    // itself, or left its settings to be saved here.
    BingoSheets::PrintBatch([cardNumber] {
        if (Module1::CardNumber == cardNumber || Window1::SaveSettings())
            return std::string();
        return SettingsFile::NotSavedMessage(SettingsFile::Location().DisplayPath(), Module1::CardNumber);
    });
}

App& App::Instance() { return static_cast<App&>(*fw::Application::Instance()); }
