#pragma once

#include <memory>
#include <string>
#include <vector>

class QAction;

namespace fw {

// A menu or a menu item. Texts mark access keys with "&" and a text of "-"
// makes a separator; shortcuts are texts such as "Cmd+Shift+P", where Cmd
// is the Control key. The check mark changes only when the program sets it.
class MenuItem {
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    // Also names the Qt action, so that it can be found as a user finds it.
    void SetName(const std::string& name);
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
    std::string Text() const;
    void SetText(const std::string& text);
    const std::string& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const std::string& shortcut);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // Whether the item shows a check box for its mark at all.
    bool Checkable() const;
    void SetCheckable(bool checkable);
    bool IsSeparator() const { return Text() == "-"; }

    void Append(std::unique_ptr<MenuItem> item);
    // The direct child of that name, or null.
    MenuItem* Child(const std::string& name) const;
    // The item of that name here or anywhere below, or null.
    MenuItem* Lookup(const std::string& name);
    int Count() const { return static_cast<int>(children_.size()); }
    MenuItem& Item(int index) const { return *children_.at(index); }

    // Choosing the item: runs the handler bound to its name.
    void Trigger();

    QAction* NativeAction() const { return action_.get(); }

protected:
    // What choosing an item without a bound handler does.
    virtual void defaultAction();

private:
    std::unique_ptr<QAction> action_;
    std::vector<std::unique_ptr<MenuItem>> children_;
    std::string name_;
    std::string shortcut_;
    bool autoEnable_ = false;
    bool checked_ = false;
};

}  // namespace fw
