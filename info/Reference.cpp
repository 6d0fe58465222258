#include "Reference.h"

#include "Label.h"
#include "PushButton.h"
#include "Services.h"
#include "SingleWindow.h"
#include "WindowDesign.h"

namespace {

const fw::WindowDesign Design{"Internet References", 321, 197, false, false};

const fw::LabelDesign Introduction{{"StaticText1", {21, 19, 280, 37}, "System", 0, true},
                                   "Here are three wonderful bingo references available on the internet.", 1, true};

const fw::ButtonDesign Buttons[] = {
    {{"PushButton1", {101, 77, 120, 20}, "System", 0, true}, "Reference 1"},
    {{"PushButton2", {101, 117, 120, 20}, "System", 0, true}, "Reference 2"},
    {{"PushButton3", {101, 157, 120, 20}, "System", 0, true}, "Reference 3"},
};

// Pages of other sites: the beginnings of bingo, on a site for players; bingo
// patterns; game patterns, on the site of a seller of bingo supplies.
const char* const Pages[] = {
    "https://www.ohmybingo.com/news/a-potted-history-of-bingo/",
    "https://www.123bingoonline.com/bingo-news/bingo-101-what-are-the-winning-bingo-patterns.php",
    "http://bjs-bingo.com/patterns/",
};

}  // namespace

Reference& Reference::Instance() { return fw::SingleWindow<Reference>::Instance(); }

void Reference::PushButton1_Action(fw::PushButton&) { fw::ShowURL(Pages[0]); }

void Reference::PushButton2_Action(fw::PushButton&) { fw::ShowURL(Pages[1]); }

void Reference::PushButton3_Action(fw::PushButton&) { fw::ShowURL(Pages[2]); }

void Reference::Layout() { fw::ApplyDesign(*this, Design); }

void Reference::CreateControls()
{
    fw::AddLabel(*this, Introduction);
    for (const fw::ButtonDesign& design : Buttons)
        fw::AddButton(*this, design);
    PushButton1().Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
    PushButton2().Action = [this](fw::PushButton& b) { PushButton2_Action(b); };
    PushButton3().Action = [this](fw::PushButton& b) { PushButton3_Action(b); };
    SetTabOrder({&PushButton1(), &PushButton2(), &PushButton3()});
}

fw::Label& Reference::StaticText1() const { return ControlByName<fw::Label>("StaticText1"); }
fw::PushButton& Reference::PushButton1() const { return ControlByName<fw::PushButton>("PushButton1"); }
fw::PushButton& Reference::PushButton2() const { return ControlByName<fw::PushButton>("PushButton2"); }
fw::PushButton& Reference::PushButton3() const { return ControlByName<fw::PushButton>("PushButton3"); }
