#include "MenuItemGetters.h"

#include "Application.h"
#include "MenuBar.h"

#include <stdexcept>
#include <string>

namespace {

fw::MenuItem& applicationItem(const std::string& name)
{
    fw::Application* application = fw::Application::Instance();
    fw::MenuBar* bar = application ? application->MenuBar() : nullptr;
    fw::MenuItem* item = bar ? bar->Lookup(name) : nullptr;
    if (!item)
        throw std::logic_error("the application's menu bar has no item " + name);
    return *item;
}

}  // namespace

fw::MenuItem& PrintBatchSizeBingoSheets() { return applicationItem("PrintBatchSizeBingoSheets"); }
fw::MenuItem& PrintBatchSizeBingoSheets1() { return applicationItem("PrintBatchSizeBingoSheets1"); }
fw::MenuItem& PrintBatchSizeBingoSheets2() { return applicationItem("PrintBatchSizeBingoSheets2"); }
fw::MenuItem& PrintBatchSizeBingoSheets3() { return applicationItem("PrintBatchSizeBingoSheets3"); }
fw::MenuItem& PrintBatchSizeBingoSheets4() { return applicationItem("PrintBatchSizeBingoSheets4"); }
fw::MenuItem& PrintBatchSizeBingoSheets5() { return applicationItem("PrintBatchSizeBingoSheets5"); }
fw::MenuItem& FontColorBlue() { return applicationItem("FontColorBlue"); }
fw::MenuItem& FontColorGreen() { return applicationItem("FontColorGreen"); }
fw::MenuItem& FontColorRed() { return applicationItem("FontColorRed"); }
fw::MenuItem& FontColorOrange() { return applicationItem("FontColorOrange"); }
fw::MenuItem& FontColorPurple() { return applicationItem("FontColorPurple"); }
fw::MenuItem& FontColorBlack() { return applicationItem("FontColorBlack"); }
fw::MenuItem& SoundOn() { return applicationItem("SoundOn"); }
fw::MenuItem& SoundOff() { return applicationItem("SoundOff"); }
fw::MenuItem& SetupUseDefaultLettersBINGO() { return applicationItem("SetupUseDefaultLettersBINGO"); }
fw::MenuItem& SetupChangeLetters() { return applicationItem("SetupChangeLetters"); }
