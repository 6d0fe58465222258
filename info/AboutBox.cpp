#include "AboutBox.h"

#include "Label.h"
#include "Maker.h"
#include "PushButton.h"
#include "Services.h"
#include "SingleWindow.h"
#include "VersionLabel.h"
#include "WindowDesign.h"

#include <string>

namespace {

const fw::WindowDesign Design{"About...", 264, 258, false, false};

const fw::ButtonDesign Buttons[] = {
    {{"PushButton1", {72, 180, 120, 21}, "System", 0, true}, "Email Author"},
    {{"PushButton2", {72, 217, 120, 21}, "System", 0, true}, "Visit Web Site"},
};

const fw::LabelDesign Labels[] = {
    {{"StaticText1", {20, 20, 224, 45}, "Arial", 30, true}, "Vornalee", 1, false},
    {{"StaticText3", {80, 60, 56, 20}, "Arial", 12, true}, "Version:", 0, false},
    {{"StaticText4", {129, 60, 55, 20}, "Arial", 12, true}, "1.0.0", 2, false},
};

// The author's address at the maker's domain: the web host without "www.".
std::string authorMail()
{
    const std::string www = "www.";
    const std::string& host = Maker::WebAddress;
    const std::string domain = host.starts_with(www) ? host.substr(www.size()) : host;
    return "mailto:vornalee@" + domain;
}

}  // namespace

AboutBox& AboutBox::Instance() { return fw::SingleWindow<AboutBox>::Instance(); }

void AboutBox::PushButton1_Action(fw::PushButton&) { fw::ShowURL(authorMail()); }

void AboutBox::PushButton2_Action(fw::PushButton&) { fw::ShowURL(Maker::WebSite()); }

void AboutBox::StaticText4_Open(fw::Label& label) { VersionLabel::ShowRunningVersion(label); }

void AboutBox::Event_Open() { StaticText4_Open(StaticText4()); }

void AboutBox::Layout() { fw::ApplyDesign(*this, Design); }

void AboutBox::CreateControls()
{
    for (const fw::ButtonDesign& design : Buttons)
        fw::AddButton(*this, design);
    for (const fw::LabelDesign& design : Labels)
        fw::AddLabel(*this, design);
    PushButton1().Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
    PushButton2().Action = [this](fw::PushButton& b) { PushButton2_Action(b); };
    SetTabOrder({&PushButton1(), &PushButton2()});
}

fw::PushButton& AboutBox::PushButton1() const { return ControlByName<fw::PushButton>("PushButton1"); }
fw::PushButton& AboutBox::PushButton2() const { return ControlByName<fw::PushButton>("PushButton2"); }
fw::Label& AboutBox::StaticText1() const { return ControlByName<fw::Label>("StaticText1"); }
fw::Label& AboutBox::StaticText3() const { return ControlByName<fw::Label>("StaticText3"); }
fw::Label& AboutBox::StaticText4() const { return ControlByName<fw::Label>("StaticText4"); }
