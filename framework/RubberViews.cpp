#include "RubberViews.h"

#include "FontMap.h"
#include "Label.h"
#include "Screen.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace fw {
namespace {

int scaled(int length, double ratio) { return static_cast<int>(std::lround(length * ratio)); }

// Edges are scaled rather than sizes, so that controls that touched still do.
Rect scaledBounds(const Rect& bounds, double across, double down)
{
    const int left = scaled(bounds.left, across);
    const int top = scaled(bounds.top, down);
    return Rect{left, top, scaled(bounds.left + bounds.width, across) - left,
                scaled(bounds.top + bounds.height, down) - top};
}

// At the reference size a label gets back its own size, the default included.
double scaledTextSize(double size, double ratio)
{
    if (ratio == 1.0)
        return size;
    return (size > 0 ? size : FontMap::DefaultScreenSize) * ratio;
}

}  // namespace

RubberViews::RubberViews(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, new QWidget(owner.ContentWidget()))
{
    NativeWidget()->setFocusPolicy(Qt::NoFocus);
}

void RubberViews::Init(Window& window, int width, int height)
{
    window_ = &window;
    referenceWidth_ = width > 0 ? width : window.Width();
    referenceHeight_ = height > 0 ? height : window.Height();
    recorded_.clear();
    for (Control* control : window.Controls())
        if (control->NativeWidget())
            recorded_.push_back(Recorded{control,
                                         Rect{control->Left(), control->Top(), control->Width(), control->Height()},
                                         control->TextSize()});
}

void RubberViews::CenterWindow()
{
    if (!window_)
        return;
    const ScreenArea screen = Screen(0);
    window_->SetLeft(screen.AvailableLeft + (screen.AvailableWidth - window_->Width()) / 2);
    window_->SetTop(screen.AvailableTop + (screen.AvailableHeight - window_->Height()) / 2);
}

void RubberViews::SizAll(Window& window, bool, bool)
{
    if (!window_ || referenceWidth_ <= 0 || referenceHeight_ <= 0)
        return;
    const double across = static_cast<double>(window.Width()) / referenceWidth_;
    const double down = static_cast<double>(window.Height()) / referenceHeight_;
    const double textRatio = std::min(across, down);
    for (const Recorded& entry : recorded_) {
        const Rect bounds = scaledBounds(entry.bounds, across, down);
        entry.control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
        if (auto* label = dynamic_cast<Label*>(entry.control))
            label->SetTextSize(scaledTextSize(entry.textSize, textRatio));
    }
}

}  // namespace fw
