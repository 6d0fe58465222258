#include "Canvas.h"

#include "Window.h"

#include <QMouseEvent>
#include <QWidget>

namespace fw {

class CanvasWidget final : public QWidget {
public:
    CanvasWidget(QWidget* parent) : QWidget(parent) {}

    Canvas* canvas = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        if (canvas && canvas->MouseDown && canvas->MouseDown(*canvas, at.x(), at.y()))
            event->accept();
        else
            event->ignore();
    }
};

Canvas::Canvas(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new CanvasWidget(owner.ContentWidget()))
{
    static_cast<CanvasWidget*>(NativeWidget())->canvas = this;
}

}  // namespace fw
