#pragma once

#include "ListControl.h"

#include <functional>

namespace fw {

// An editable text with a list of choices; TextChanged is raised whenever
// the text changes: a choice from the list, typing, or code. A disabled or
// hidden combo box reports only the changes code makes: what reaches it
// otherwise (an accessibility tool's edit, say) changes no game.
class ComboBox final : public ListControl {
public:
    ComboBox(Window& owner, const std::string& name, int index);

    // Selects the row with this text, if there is one, and shows the text.
    void SetText(const std::string& text);

    std::function<void(ComboBox&)> TextChanged;
};

}  // namespace fw
