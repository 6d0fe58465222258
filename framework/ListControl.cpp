#include "ListControl.h"

#include "Window.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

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

void ListControl::WidenToWidestRow()
{
    QStyleOptionComboBox option;
    option.initFrom(combo());
    option.editable = combo()->isEditable();
    option.frame = combo()->hasFrame();
    const QSize widestRow(widestRowWidth(), combo()->fontMetrics().height());
    const QSize needed = combo()->style()->sizeFromContents(QStyle::CT_ComboBox, &option, widestRow, combo());
    SetWidth(std::max(Width(), needed.width()));
}

int ListControl::widestRowWidth() const
{
    int widest = 0;
    for (int row = 0; row < combo()->count(); ++row)
        widest = std::max(widest, combo()->fontMetrics().horizontalAdvance(combo()->itemText(row)));
    return widest;
}

}  // namespace fw
