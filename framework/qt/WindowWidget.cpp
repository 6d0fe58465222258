#include "WindowWidget.h"

#include "Window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

namespace fw {

WindowWidget::WindowWidget(Window& owner)
    : owner_(owner), content_(new QWidget(this))
{
    setCentralWidget(content_);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QPoint WindowWidget::contentOffset() const
{
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    const QWidget* bar = menuWidget();
    const int barHeight = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
    return QPoint(0, std::max(content_->y(), barHeight));
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    owner_.handleClose();
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    owner_.handleResized();
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        owner_.pressButton(true);
        break;
    case Qt::Key_Escape:
        owner_.pressButton(false);
        break;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

}  // namespace fw
