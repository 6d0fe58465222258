#pragma once

#include <string>

class QWidget;

namespace fw {

class Window;
struct Rect;

// A control held by a window under a name (and an index within a control
// set). Bounds are in points of the window's content area.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    // Index within its control set; -1 for a single control.
    int Index() const { return index_; }
    Window& Owner() const { return owner_; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);
    void SetBounds(const Rect& bounds);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Shown in its window and enabled: only then may it act, whatever route
    // a press takes (mouse, keyboard, accessibility, code).
    bool CanAct() const;
    void SetFocus();
    bool HasFocus() const;
    void Refresh();

    // Fonts by the program's names ("Helvetica", "System", ...); a size of 0
    // is the framework's default size.
    std::string TextFont() const { return font_; }
    double TextSize() const { return textSize_; }
    bool Bold() const { return bold_; }
    void SetTextFont(const std::string& font);
    void SetTextSize(double size);
    void SetBold(bool bold);

    // Raised once when the window is made, after all its controls.
    virtual void RaiseOpen() {}
    // Raised when its window closes: a control that acts by itself stops.
    virtual void WindowClosed() {}

    // The Qt widget, for the framework and for tests; null for a timer.
    QWidget* NativeWidget() const { return widget_; }

protected:
    Control(Window& owner, std::string name, int index, QWidget* widget);

private:
    void applyFont();

    Window& owner_;
    std::string name_;
    int index_;
    QWidget* widget_;
    std::string font_ = "System";
    double textSize_ = 0;
    bool bold_ = false;
};

}  // namespace fw
