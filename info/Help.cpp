#include "Help.h"

#include "HelpPrinting.h"
#include "HelpText.h"
#include "MenuBar2.h"
#include "MenuItem.h"
#include "SingleWindow.h"
#include "TextArea.h"
#include "WindowDesign.h"

namespace {

const fw::WindowDesign Design{"Vornalee Help", 546, 489, false, false};
constexpr fw::Rect TextBounds{20, 20, 506, 449};
constexpr fw::Color HeadingColor = fw::RGB(0, 0, 255);
constexpr fw::Color TextColor = fw::RGB(0, 0, 0);
constexpr fw::Color BackColor = fw::RGB(255, 255, 255);

}  // namespace

Help& Help::Instance() { return fw::SingleWindow<Help>::Instance(); }

void Help::TextArea1_Open(fw::TextArea& area)
{
    for (const HelpText::Range& heading : HelpText::Headings(area.Text())) {
        area.SetSelStart(heading.start);
        area.SetSelLength(heading.length);
        area.SetSelTextColor(HeadingColor);
        area.SetSelBold(true);
    }
    area.SetSelStart(0);
    area.SetSelLength(0);
}

void Help::AddMenuHandlers()
{
    AddMenuHandler("FilePrintHelp", [this] { return FilePrintHelp_Action(); });
}

bool Help::FilePrintHelp_Action() { return HelpPrinting::Print(); }

void Help::Layout()
{
    // The bar first: the content area's size is below it.
    SetMenuBar(MenuBar2::Instance());
    fw::ApplyDesign(*this, Design);
}

void Help::CreateControls()
{
    auto& area = AddControl<fw::TextArea>("TextArea1");
    area.SetBounds(TextBounds);
    area.SetScrollbarHorizontal(false);
    area.SetScrollbarVertical(true);
    area.SetAcceptTabs(false);
    area.SetHideSelection(true);
    area.SetAutomaticallyCheckSpelling(true);
    area.AcceptSpellings(HelpText::OwnWords());
    area.SetTextColor(TextColor);
    area.SetBackColor(BackColor);
    area.SetText(HelpText::Text());
    area.Open = [this](fw::TextArea& opened) { TextArea1_Open(opened); };
    // The window shows from the moment it is made.
    Show();
}

fw::TextArea& Help::TextArea1() const { return ControlByName<fw::TextArea>("TextArea1"); }

fw::MenuItem& Help::FileMenu() const { return MenuItemByName<fw::MenuItem>("FileMenu"); }
fw::MenuItem& Help::FilePrintHelp() const { return MenuItemByName<fw::MenuItem>("FilePrintHelp"); }
