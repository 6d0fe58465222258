#include "ApplicationAddMenuHandlers.h"

#include "App.h"

#include <vector>

namespace {

struct Binding {
    const char* itemName;
    bool (App::*handler)();
};

// In the order the application class declares its handlers.
const std::vector<Binding>& bindings()
{
    static const std::vector<Binding> table = {
        {"SoundOn", &App::SoundOn_Action},
        {"SoundOff", &App::SoundOff_Action},
        {"Helpshow", &App::Helpshow_Action},
        {"FilePrint", &App::FilePrint_Action},
        {"ReferenceShow", &App::ReferenceShow_Action},
        {"PrintBatchSizeBingoSheets1", &App::PrintBatchSizeBingoSheets1_Action},
        {"PrintBatchSizeBingoSheets2", &App::PrintBatchSizeBingoSheets2_Action},
        {"PrintBatchSizeBingoSheets3", &App::PrintBatchSizeBingoSheets3_Action},
        {"PrintBatchSizeBingoSheets", &App::PrintBatchSizeBingoSheets_Action},
        {"PrintBatchSizeBingoSheets4", &App::PrintBatchSizeBingoSheets4_Action},
        {"PrintBatchSizeBingoSheets5", &App::PrintBatchSizeBingoSheets5_Action},
        {"BingoCallerHelpAbout", &App::BingoCallerHelpAbout_Action},
        {"FontColorBlue", &App::FontColorBlue_Action},
        {"FontColorGreen", &App::FontColorGreen_Action},
        {"FontColorRed", &App::FontColorRed_Action},
        {"FontColorOrange", &App::FontColorOrange_Action},
        {"FontColorPurple", &App::FontColorPurple_Action},
        {"FilePrintHelp", &App::FilePrintHelp_Action},
        {"CheckforUpdateCheckNow", &App::CheckforUpdateCheckNow_Action},
        {"SetupUseDefaultLettersBINGO", &App::SetupUseDefaultLettersBINGO_Action},
        {"SetupChangeLetters", &App::SetupChangeLetters_Action},
        {"FontColorBlack", &App::FontColorBlack_Action},
    };
    return table;
}

}  // namespace

void ApplicationAddMenuHandlers()
{
    App& app = App::Instance();
    for (const Binding& binding : bindings())
        app.AddMenuHandler(binding.itemName, [&app, handler = binding.handler] { return (app.*handler)(); });
}
