#include "Window2.h"

#include "ColumnLetters.h"
#include "Label.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "SingleWindow.h"
#include "WindowDesign.h"

#include <iterator>
#include <string>

namespace {

const fw::WindowDesign Design{"Setup Letters", 268, 137, false, false};

// Column c's label and pop-up menu stand 48 points right of column c - 1's.
struct ColumnDesign {
    const char* label;
    const char* heading;
    const char* popup;
};

constexpr ColumnDesign Columns[] = {
    {"Label1", "1st", "PM1"}, {"Label2", "2nd", "PM2"}, {"Label3", "3rd", "PM3"},
    {"Label4", "4th", "PM4"}, {"Label5", "5th", "PM5"},
};
constexpr int ColumnPitch = 48;
constexpr fw::Rect FirstLabel{25, 14, 27, 20};
constexpr fw::Rect FirstPopup{20, 39, 36, 20};

const fw::ButtonDesign OkButton{{"MyOK", {20, 97, 80, 20}, "System", 0, false}, "OK"};
const fw::ButtonDesign CancelButton{{"PushButton2", {168, 97, 80, 20}, "System", 0, false}, "Cancel"};

}  // namespace

Window2& Window2::Instance() { return fw::SingleWindow<Window2>::Instance(); }

void Window2::MyOK_Action(fw::PushButton&)
{
    Module1::LetterSet letters;
    for (std::size_t column = 0; column < letters.size(); ++column)
        letters[column] = popup(static_cast<int>(column)).Text();
    ColumnLetters::Use(letters, false);
    Close();
}

void Window2::PushButton2_Action(fw::PushButton&) { Close(); }

void Window2::Layout() { fw::ApplyDesign(*this, Design); }

void Window2::CreateControls()
{
    makePopup(0);
    fw::AddButton(*this, OkButton).Action = [this](fw::PushButton& b) { MyOK_Action(b); };
    fw::AddButton(*this, CancelButton).Action = [this](fw::PushButton& b) { PushButton2_Action(b); };
    makeLabel(0);
    for (int column = 1; column < static_cast<int>(std::size(Columns)); ++column) {
        makePopup(column);
        makeLabel(column);
    }
    MyOK().SetDefault(true);
    PushButton2().SetCancel(true);
    SetTabOrder({&PM1(), &MyOK(), &PushButton2(), &PM2(), &PM3(), &PM4(), &PM5()});
}

void Window2::makePopup(int column)
{
    auto& letters = AddControl<fw::PopupMenu>(Columns[column].popup);
    letters.SetBounds(FirstPopup.left + column * ColumnPitch, FirstPopup.top, FirstPopup.width, FirstPopup.height);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters.AddRow(std::string(1, letter));
    letters.SetListIndex(0);
    // The design's width leaves too little beside this style's arrow for a W.
    letters.WidenToWidestRow();
}

void Window2::makeLabel(int column)
{
    const fw::Rect bounds{FirstLabel.left + column * ColumnPitch, FirstLabel.top, FirstLabel.width, FirstLabel.height};
    fw::AddLabel(*this, {{Columns[column].label, bounds, "System", 0, true}, Columns[column].heading, 1, false});
}

fw::PopupMenu& Window2::popup(int column) const { return ControlByName<fw::PopupMenu>(Columns[column].popup); }

fw::PopupMenu& Window2::PM1() const { return ControlByName<fw::PopupMenu>("PM1"); }
fw::PushButton& Window2::MyOK() const { return ControlByName<fw::PushButton>("MyOK"); }
fw::PushButton& Window2::PushButton2() const { return ControlByName<fw::PushButton>("PushButton2"); }
fw::Label& Window2::Label1() const { return ControlByName<fw::Label>("Label1"); }
fw::PopupMenu& Window2::PM2() const { return ControlByName<fw::PopupMenu>("PM2"); }
fw::Label& Window2::Label2() const { return ControlByName<fw::Label>("Label2"); }
fw::PopupMenu& Window2::PM3() const { return ControlByName<fw::PopupMenu>("PM3"); }
fw::Label& Window2::Label3() const { return ControlByName<fw::Label>("Label3"); }
fw::PopupMenu& Window2::PM4() const { return ControlByName<fw::PopupMenu>("PM4"); }
fw::Label& Window2::Label4() const { return ControlByName<fw::Label>("Label4"); }
fw::PopupMenu& Window2::PM5() const { return ControlByName<fw::PopupMenu>("PM5"); }
fw::Label& Window2::Label5() const { return ControlByName<fw::Label>("Label5"); }
