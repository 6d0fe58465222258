#include "ListControl.h"

#include "Window.h"

#include <QComboBox>

namespace fw {

ListControl::ListControl(Window& owner, const std::string& name, int index, bool editable)
    : Control(owner, name, index, new QComboBox(owner.ContentWidget()))
{
    combo()->setEditable(editable);
}

QComboBox* ListControl::combo() const { return static_cast<QComboBox*>(NativeWidget()); }

void ListControl::AddRow(const std::string& row) { combo()->addItem(QString::fromStdString(row)); }

int ListControl::ListCount() const { return combo()->count(); }

std::string ListControl::List(int row) const { return combo()->itemText(row).toStdString(); }

int ListControl::ListIndex() const { return combo()->currentIndex(); }

void ListControl::SetListIndex(int row)
{
    changeByCode([&] { combo()->setCurrentIndex(row); });
}

std::string ListControl::Text() const { return combo()->currentText().toStdString(); }

}  // namespace fw
