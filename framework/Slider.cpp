#include "Slider.h"

#include "Window.h"

#include <QSlider>

namespace fw {

Slider::Slider(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QSlider(Qt::Horizontal, owner.ContentWidget()))
{
    slider()->setTickPosition(QSlider::NoTicks);
    QObject::connect(slider(), &QSlider::valueChanged, slider(), [this] { raiseValueChanged(); });
}

QSlider* Slider::slider() const { return static_cast<QSlider*>(NativeWidget()); }

int Slider::Minimum() const { return slider()->minimum(); }
int Slider::Maximum() const { return slider()->maximum(); }
void Slider::SetRange(int minimum, int maximum) { slider()->setRange(minimum, maximum); }
int Slider::Value() const { return slider()->value(); }

void Slider::SetValue(int value)
{
    const int before = slider()->value();
    slider()->setValue(value);
    if (slider()->value() == before)
        raiseValueChanged();
}

void Slider::SetLineStep(int step) { slider()->setSingleStep(step); }
void Slider::SetPageStep(int step) { slider()->setPageStep(step); }
void Slider::SetLiveScroll(bool live) { slider()->setTracking(live); }

void Slider::raiseValueChanged()
{
    if (ValueChanged)
        ValueChanged(*this);
}

}  // namespace fw
