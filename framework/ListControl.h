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

protected:
    ListControl(Window& owner, const std::string& name, int index, bool editable);

    QComboBox* combo() const;
};

}  // namespace fw
