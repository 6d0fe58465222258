#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace fw {

class Control;
class MenuBar;
class MenuItem;
class PushButton;
class WindowWidget;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A top-level window holding named controls. Positions and sizes are in
// points of the content area (below any menu bar); the frame is Bounds().
// Subclasses give their design in Layout() and CreateControls(), which run
// before the Open event; SingleWindow<W> makes the one instance. Windows are
// made with new and deleted by the framework after their close (see
// WindowRegistry), or when the program ends.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Show();
    // Runs the Close event, then hides the window, stops its timers and has
    // it deleted; the next use of its single-instance getter makes a fresh one.
    void Close();
    void Refresh();
    void Maximize();
    // Brings the window to the front as the one that takes the keyboard.
    void SetFocus();

    // The bar the window shows; null for a window without one.
    fw::MenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar& bar);
    // An item of the window's menu bar found by name, of the kind expected.
    template <class Kind>
    Kind& MenuItemByName(const std::string& name) const
    {
        if (!menuBar_)
            throw std::logic_error("the window has no menu bar");
        return as<Kind>(lookupItem(name), name);
    }

    // Binds a menu command by item name while this window is frontmost.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);

    std::string Title() const;
    void SetTitle(const std::string& title);
    void SetMaximizeButton(bool shown);
    void SetMinimizeButton(bool shown);
    // Gives the content area this size for good: the user cannot resize it.
    void SetFixedSize(int width, int height);
    // A movable modal window: while it shows, the program's other windows
    // take no input.
    void SetModal(bool modal);
    void SetMinimumSize(int width, int height);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    // The frame, title bar included, in screen points.
    Rect Bounds() const;

    // Makes a control of kind C owned by this window and holds it under its
    // name (and index, for a member of a control set).
    template <class C>
    C& AddControl(const std::string& name, int index = -1)
    {
        auto control = std::make_unique<C>(*this, name, index);
        C& made = *control;
        adopt(std::move(control));
        return made;
    }

    template <class C>
    C& ControlByName(const std::string& name) const { return as<C>(find(name, -1), name); }

    template <class C>
    C& ControlByNameIndex(const std::string& name, int index) const { return as<C>(find(name, index), name); }

    // The controls that take the focus, in the order Tab moves through them.
    void SetTabOrder(const std::vector<Control*>& order);

    // Every control, in creation order.
    std::vector<Control*> Controls() const;

    // The Qt widget of the content area: for the framework's own classes.
    QWidget* ContentWidget() const;
    QWidget* NativeWindow() const;

    // Every window that is open, in the order they were made.
    static std::vector<Window*> OpenWindows();
    static void CloseAll();

    // A close asked for by the desktop (the title bar's close box, a taskbar,
    // a logout) while a modal box or dialog is up, which Qt would drop: the
    // boxes end as their Cancel would, and the window closes as usual once
    // the handler that waited on them has returned. A close cannot be refused.
    void CloseFromDesktop();

    // Sets the design values and makes the controls without raising the Open
    // event; the single-instance getter runs it before the Open event.
    void ApplyDesign();

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // Raised when the content area's size changes, by the user or by code,
    // once the controls are made; not when the window first shows.
    virtual void Event_Resized() {}
    // Binds the window's own menu commands; runs when the window is made,
    // after its Open event.
    virtual void AddMenuHandlers() {}

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}

private:
    template <class W>
    friend class SingleWindow;
    friend class WindowWidget;

    // Applies the design, raises the controls' and the window's Open events,
    // then binds the window's menu commands.
    void Make();
    void handleClose();
    void handleResized();
    void pressButton(bool defaultRole);

    void adopt(std::unique_ptr<Control> control);
    Control* find(const std::string& name, int index) const;

    MenuItem* lookupItem(const std::string& name) const;

    // The framework's class-testing conversion of what a lookup found.
    template <class Wanted, class Found>
    static Wanted& as(Found* found, const std::string& name)
    {
        auto* typed = dynamic_cast<Wanted*>(found);
        if (!typed)
            throw std::logic_error("nothing of the expected kind named " + name);
        return *typed;
    }

    WindowWidget* widget_;
    std::vector<std::unique_ptr<Control>> controls_;
    fw::MenuBar* menuBar_ = nullptr;
    // The content size last reported by Event_Resized; none before the
    // controls are made.
    int reportedWidth_ = -1;
    int reportedHeight_ = -1;
};

}  // namespace fw
