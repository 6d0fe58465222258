#include "selfTest.h"

#include "Label.h"
#include "PushButton.h"
#include "SingleWindow.h"
#include "VersionLabel.h"
#include "WindowDesign.h"
#include "updateWindow.h"

namespace {

const fw::WindowDesign Design{"Self Test", 212, 102, false, false};

const fw::LabelDesign Labels[] = {
    {{"Label1", {48, 20, 61, 20}, "System", 0, true}, "Version:", 0, false},
    {{"Label2", {124, 20, 41, 20}, "System", 0, true}, "1.2.0", 2, false},
};

const fw::ButtonDesign CheckButton{{"PushButton1", {28, 61, 157, 21}, "System", 0, true}, "Check for Updates"};

}  // namespace

selfTest& selfTest::Instance() { return fw::SingleWindow<selfTest>::Instance(); }

void selfTest::Label2_Open(fw::Label& label) { VersionLabel::ShowRunningVersion(label); }

void selfTest::PushButton1_Action(fw::PushButton&) { updateWindow::Instance().Show(); }

void selfTest::Event_Open() { Label2_Open(Label2()); }

void selfTest::Layout() { fw::ApplyDesign(*this, Design); }

void selfTest::CreateControls()
{
    for (const fw::LabelDesign& design : Labels)
        fw::AddLabel(*this, design);
    fw::PushButton& check = fw::AddButton(*this, CheckButton);
    check.SetDefault(true);
    check.Action = [this](fw::PushButton& b) { PushButton1_Action(b); };
}

fw::Label& selfTest::Label1() const { return ControlByName<fw::Label>("Label1"); }
fw::Label& selfTest::Label2() const { return ControlByName<fw::Label>("Label2"); }
fw::PushButton& selfTest::PushButton1() const { return ControlByName<fw::PushButton>("PushButton1"); }
