#pragma once

#include "Control.h"

class QComboBox;

namespace fw {

// A list of rows of which one shows: what a combo box and a pop-up menu share.
class ListControl : public Control {
public:
    void AddRow(const std::string& row);
    int ListCount() const;
    std::string List(int row) const;
    int ListIndex() const;
    void SetListIndex(int row);
    // The text shown; for a pop-up menu the row chosen, empty when none is.
    std::string Text() const;
    // Widens the control, keeping its left edge, as far as its style needs to
    // show the widest row whole beside the drop-down arrow; never narrows it.
    void WidenToWidestRow();

protected:
    ListControl(Window& owner, const std::string& name, int index, bool editable);

    QComboBox* combo() const;
    // A change the program makes is reported even while the control is
    // disabled or hidden; one from a person only while it may act.
    bool mayReportChange() const { return changingByCode_ || CanAct(); }
    // Runs a change of the program's own.
    template <class Change>
    void changeByCode(Change change)
    {
        changingByCode_ = true;
        change();
        changingByCode_ = false;
    }

private:
    int widestRowWidth() const;

    bool changingByCode_ = false;
};

}  // namespace fw
