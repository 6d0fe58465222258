#pragma once

#include "Control.h"

#include <functional>

class QComboBox;

namespace fw {

// An editable text with a list of choices; TextChanged is raised whenever
// the text changes: a choice from the list, typing, or code.
class ComboBox final : public Control {
public:
    ComboBox(Window& owner, const std::string& name, int index);

    void AddRow(const std::string& row);
    int ListCount() const;
    std::string List(int row) const;
    int ListIndex() const;
    void SetListIndex(int row);
    std::string Text() const;
    // Selects the row with this text, if there is one, and shows the text.
    void SetText(const std::string& text);

    std::function<void(ComboBox&)> TextChanged;

private:
    QComboBox* combo() const;
};

}  // namespace fw
