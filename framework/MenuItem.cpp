#include "MenuItem.h"

#include "MenuHandlers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QKeySequence>
#include <QWidget>

#include <map>

namespace fw {

MenuItem::MenuItem() : action_(std::make_unique<QAction>())
{
    // Qt would toggle the mark on every choice; here only the program sets it.
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
        action_->setChecked(checked_);
        Trigger();
    });
}

MenuItem::~MenuItem() = default;

void MenuItem::SetName(const std::string& name)
{
    name_ = name;
    action_->setObjectName(QString::fromStdString(name));
}

std::string MenuItem::Text() const { return action_->isSeparator() ? "-" : action_->text().toStdString(); }

void MenuItem::SetText(const std::string& text)
{
    const bool separator = text == "-";
    // A separator's text would show as a section heading beside its line.
    action_->setText(separator ? QString() : QString::fromStdString(text));
    action_->setSeparator(separator);
}

void MenuItem::SetKeyboardShortcut(const std::string& shortcut)
{
    shortcut_ = shortcut;
    QString keys = QString::fromStdString(shortcut);
    keys.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"));
    action_->setShortcut(QKeySequence(keys));
}

void MenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    action_->setChecked(checked);
}

bool MenuItem::Checkable() const { return action_->isCheckable(); }

void MenuItem::SetCheckable(bool checkable)
{
    action_->setCheckable(checkable);
    action_->setChecked(checked_);
}

void MenuItem::Append(std::unique_ptr<MenuItem> item) { children_.push_back(std::move(item)); }

MenuItem* MenuItem::Child(const std::string& name) const
{
    for (const auto& child : children_)
        if (child->Name() == name)
            return child.get();
    return nullptr;
}

MenuItem* MenuItem::Lookup(const std::string& name)
{
    if (name_ == name)
        return this;
    for (const auto& child : children_)
        if (MenuItem* found = child->Lookup(name))
            return found;
    return nullptr;
}

void MenuItem::Trigger()
{
    if (!MenuHandlers::Dispatch(name_))
        defaultAction();
}

namespace {

// Deletes the selected text of a text field or text area, if any.
void clearSelection(QWidget* focused)
{
    if (auto* field = qobject_cast<QLineEdit*>(focused))
        field->insert(QString());
    else if (auto* area = qobject_cast<QTextEdit*>(focused))
        area->textCursor().removeSelectedText();
}

}  // namespace

void MenuItem::defaultAction()
{
    // The Edit menu's items work on whatever text field has the focus.
    static const std::map<std::string, const char*> editing = {
        {"EditUndo", "undo"}, {"EditCut", "cut"},   {"EditCopy", "copy"},
        {"EditPaste", "paste"}, {"EditClear", nullptr}, {"EditSelectAll", "selectAll"},
    };
    const auto command = editing.find(name_);
    QWidget* focused = QApplication::focusWidget();
    if (!focused || command == editing.end())
        return;
    // An editable combo box keeps the focus itself; its text field does the editing.
    if (auto* combo = qobject_cast<QComboBox*>(focused); combo && combo->lineEdit())
        focused = combo->lineEdit();
    // Qt's text widgets have no slot for Clear: it deletes the selection.
    if (!command->second) {
        clearSelection(focused);
        return;
    }
    QMetaObject::invokeMethod(focused, command->second);
}

}  // namespace fw
