#include "Control.h"

#include "FontMap.h"
#include "Window.h"

#include <QWidget>

namespace fw {

Control::Control(Window& owner, std::string name, int index, QWidget* widget)
    : owner_(owner), name_(std::move(name)), index_(index), widget_(widget)
{
    if (widget_) {
        widget_->setObjectName(QString::fromStdString(name_));
        applyFont();
        widget_->show();
    }
}

int Control::Left() const { return widget_ ? widget_->x() : 0; }
int Control::Top() const { return widget_ ? widget_->y() : 0; }
int Control::Width() const { return widget_ ? widget_->width() : 0; }
int Control::Height() const { return widget_ ? widget_->height() : 0; }

void Control::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void Control::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void Control::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void Control::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void Control::SetBounds(const Rect& bounds) { SetBounds(bounds.left, bounds.top, bounds.width, bounds.height); }

void Control::SetBounds(int left, int top, int width, int height)
{
    if (widget_)
        widget_->setGeometry(left, top, width, height);
}

bool Control::Visible() const { return widget_ && !widget_->isHidden(); }

void Control::SetVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

bool Control::Enabled() const { return widget_ && widget_->isEnabled(); }

void Control::SetEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

bool Control::CanAct() const { return widget_ && widget_->isEnabled() && widget_->isVisibleTo(widget_->window()); }

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    if (!widget_)
        return false;
    const QWidget* focused = widget_->window()->focusWidget();
    return focused && (focused == widget_ || widget_->isAncestorOf(focused));
}

void Control::Refresh()
{
    if (widget_)
        widget_->repaint();
}

void Control::SetTextFont(const std::string& font)
{
    font_ = font;
    applyFont();
}

void Control::SetTextSize(double size)
{
    textSize_ = size;
    applyFont();
}

void Control::SetBold(bool bold)
{
    bold_ = bold;
    applyFont();
}

void Control::applyFont()
{
    if (widget_)
        widget_->setFont(FontMap::ScreenFont(font_, textSize_, bold_));
}

}  // namespace fw
