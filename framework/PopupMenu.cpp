#include "PopupMenu.h"

#include "Window.h"

#include <QComboBox>

namespace fw {

PopupMenu::PopupMenu(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QComboBox(owner.ContentWidget()))
{
    popup()->setEditable(false);
}

QComboBox* PopupMenu::popup() const { return static_cast<QComboBox*>(NativeWidget()); }

void PopupMenu::AddRow(const std::string& row) { popup()->addItem(QString::fromStdString(row)); }

int PopupMenu::ListCount() const { return popup()->count(); }

std::string PopupMenu::List(int row) const { return popup()->itemText(row).toStdString(); }

int PopupMenu::ListIndex() const { return popup()->currentIndex(); }

void PopupMenu::SetListIndex(int row) { popup()->setCurrentIndex(row); }

std::string PopupMenu::Text() const { return popup()->currentText().toStdString(); }

}  // namespace fw
