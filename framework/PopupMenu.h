#pragma once

#include "Control.h"

class QComboBox;

namespace fw {

// A list of choices of which one shows; the user picks another from the
// list that pops up, and cannot type one.
class PopupMenu final : public Control {
public:
    PopupMenu(Window& owner, const std::string& name, int index);

    void AddRow(const std::string& row);
    int ListCount() const;
    std::string List(int row) const;
    int ListIndex() const;
    void SetListIndex(int row);
    // The row chosen; empty when none is.
    std::string Text() const;

private:
    QComboBox* popup() const;
};

}  // namespace fw
