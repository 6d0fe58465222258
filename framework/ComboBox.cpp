#include "ComboBox.h"

#include <QComboBox>

namespace fw {

ComboBox::ComboBox(Window& owner, const std::string& name, int index) : ListControl(owner, name, index, true)
{
    combo()->setInsertPolicy(QComboBox::NoInsert);
    combo()->setCompleter(nullptr);
    QObject::connect(combo(), &QComboBox::editTextChanged, combo(), [this] {
        if (TextChanged && mayReportChange())
            TextChanged(*this);
    });
}

void ComboBox::SetText(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    changeByCode([&] {
        const int row = combo()->findText(wanted, Qt::MatchExactly);
        if (row >= 0)
            combo()->setCurrentIndex(row);
        combo()->setEditText(wanted);
    });
}

}  // namespace fw
