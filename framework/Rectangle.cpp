#include "Rectangle.h"

#include "Window.h"

#include <QPainter>
#include <QWidget>

namespace fw {

class RectangleWidget final : public QWidget {
public:
    explicit RectangleWidget(QWidget* parent) : QWidget(parent) {}

    const Rectangle* shape = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!shape)
            return;
        QPainter painter(this);
        const auto qcolor = [](Color c) { return QColor(c.red, c.green, c.blue); };
        const int border = shape->borderWidth_;
        painter.fillRect(rect(), qcolor(shape->border_));
        painter.fillRect(rect().adjusted(border, border, -border, -border), qcolor(shape->fill_));
    }
};

Rectangle::Rectangle(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new RectangleWidget(owner.ContentWidget()))
{
    static_cast<RectangleWidget*>(NativeWidget())->shape = this;
}

void Rectangle::SetFillColor(Color color)
{
    fill_ = color;
    NativeWidget()->update();
}

void Rectangle::SetBorderColor(Color color)
{
    border_ = color;
    NativeWidget()->update();
}

void Rectangle::SetBorderWidth(int width)
{
    borderWidth_ = width;
    NativeWidget()->update();
}

}  // namespace fw
