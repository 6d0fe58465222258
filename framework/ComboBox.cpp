#include "ComboBox.h"

#include "Window.h"

#include <QComboBox>

namespace fw {

ComboBox::ComboBox(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QComboBox(owner.ContentWidget()))
{
    combo()->setEditable(true);
    combo()->setInsertPolicy(QComboBox::NoInsert);
    combo()->setCompleter(nullptr);
    QObject::connect(combo(), &QComboBox::editTextChanged, combo(), [this] {
        if (TextChanged)
            TextChanged(*this);
    });
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(NativeWidget()); }

void ComboBox::AddRow(const std::string& row) { combo()->addItem(QString::fromStdString(row)); }

int ComboBox::ListCount() const { return combo()->count(); }

std::string ComboBox::List(int row) const { return combo()->itemText(row).toStdString(); }

int ComboBox::ListIndex() const { return combo()->currentIndex(); }

void ComboBox::SetListIndex(int row) { combo()->setCurrentIndex(row); }

std::string ComboBox::Text() const { return combo()->currentText().toStdString(); }

void ComboBox::SetText(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    const int row = combo()->findText(wanted, Qt::MatchExactly);
    if (row >= 0)
        combo()->setCurrentIndex(row);
    combo()->setEditText(wanted);
}

}  // namespace fw
