#include "PushButton.h"

#include "Window.h"

#include <QPushButton>

namespace fw {

PushButton::PushButton(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QPushButton(owner.ContentWidget()))
{
    button()->setAutoDefault(false);
    // Qt lets a hidden button be clicked, as an accessibility press does.
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        if (Action && CanAct())
            Action(*this);
    });
}

QPushButton* PushButton::button() const { return static_cast<QPushButton*>(NativeWidget()); }

std::string PushButton::Caption() const { return button()->text().toStdString(); }

void PushButton::SetCaption(const std::string& caption) { button()->setText(QString::fromStdString(caption)); }

void PushButton::SetDefault(bool isDefault)
{
    // A window has one default button: making this one the default takes
    // the role from any other.
    if (isDefault)
        for (Control* control : Owner().Controls())
            if (auto* other = dynamic_cast<PushButton*>(control); other && other != this && other->default_)
                other->SetDefault(false);
    default_ = isDefault;
    button()->setDefault(isDefault);
}

void PushButton::Push() { button()->click(); }

}  // namespace fw
