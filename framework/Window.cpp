#include "Window.h"

#include "Canvas.h"
#include "Control.h"
#include "MenuBar.h"
#include "MenuHandlers.h"
#include "EventDepthApplication.h"
#include "PushButton.h"
#include "WindowRegistry.h"
#include "WindowWidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace fw {
namespace {

// Where the desktop's close of a window blocked by a modal box is dropped by
// Qt, the boxes end as their Cancel (or only button) would.
void endModalBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isModal() && qobject_cast<QDialog*>(widget))
            widget->close();
}

}  // namespace

Window::Window() : widget_(new WindowWidget(*this))
{
    widget_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    WindowRegistry::Made(*this);
}

Window::~Window()
{
    WindowRegistry::Deleted(*this);
    MenuHandlers::ForgetWindow(*this);
    controls_.clear();
    delete widget_;
}

void Window::ApplyDesign()
{
    Layout();
    CreateControls();
    reportedWidth_ = Width();
    reportedHeight_ = Height();
    // Canvases take the clicks over whatever lies beneath them.
    for (Control* control : Controls())
        if (dynamic_cast<Canvas*>(control))
            control->NativeWidget()->raise();
}

void Window::Make()
{
    ApplyDesign();
    for (Control* control : Controls())
        control->RaiseOpen();
    Event_Open();
    AddMenuHandlers();
}

void Window::Show()
{
    widget_->show();
    SetFocus();
}

void Window::Close() { widget_->close(); }

void Window::handleClose()
{
    if (!WindowRegistry::BeginClose(*this))
        return;
    // A closing window acts no more: a tick of its timer could otherwise
    // reach it, or make it anew through its getter, before its deletion.
    for (const auto& control : controls_)
        control->WindowClosed();
    Event_Close();
    widget_->hide();
    WindowRegistry::EndClose(*this);
}

void Window::CloseFromDesktop()
{
    endModalBoxes();
    const QPointer<WindowWidget> widget(widget_);
    EventDepthApplication::WhenNoHandlerRuns([widget] {
        if (widget)
            widget->close();
    });
}

void Window::handleResized()
{
    if (reportedWidth_ < 0 || (Width() == reportedWidth_ && Height() == reportedHeight_))
        return;
    reportedWidth_ = Width();
    reportedHeight_ = Height();
    Event_Resized();
}

void Window::CloseAll()
{
    for (Window* window : WindowRegistry::NotClosing())
        window->Close();
}

std::vector<Window*> Window::OpenWindows() { return WindowRegistry::Open(); }

void Window::Refresh() { widget_->update(); }

void Window::Maximize() { widget_->showMaximized(); }

void Window::SetFocus()
{
    // A window the user minimized comes back; raising alone leaves it an icon.
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    widget_->raise();
    widget_->activateWindow();
}

void Window::SetMenuBar(fw::MenuBar& bar)
{
    menuBar_ = &bar;
    auto* shown = new QMenuBar(widget_);
    for (int m = 0; m < bar.Count(); ++m) {
        const MenuItem& menu = bar.Item(m);
        QMenu* items = shown->addMenu(QString::fromStdString(menu.Text()));
        items->setObjectName(QString::fromStdString(menu.Name()));
        for (int i = 0; i < menu.Count(); ++i)
            items->addAction(menu.Item(i).NativeAction());
    }
    widget_->setMenuBar(shown);
}

MenuItem* Window::lookupItem(const std::string& name) const { return menuBar_->Lookup(name); }

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    MenuHandlers::BindForWindow(*this, itemName, std::move(handler));
}

std::string Window::Title() const { return widget_->windowTitle().toStdString(); }

void Window::SetTitle(const std::string& title) { widget_->setWindowTitle(QString::fromStdString(title)); }

void Window::SetMaximizeButton(bool shown) { widget_->setWindowFlag(Qt::WindowMaximizeButtonHint, shown); }

void Window::SetMinimizeButton(bool shown) { widget_->setWindowFlag(Qt::WindowMinimizeButtonHint, shown); }

void Window::SetFixedSize(int width, int height)
{
    widget_->setFixedSize(width + widget_->contentOffset().x(), height + widget_->contentOffset().y());
}

void Window::SetModal(bool modal) { widget_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal); }

void Window::SetMinimumSize(int width, int height) { widget_->content()->setMinimumSize(width, height); }

int Window::Left() const { return widget_->geometry().x() + widget_->contentOffset().x(); }

int Window::Top() const { return widget_->geometry().y() + widget_->contentOffset().y(); }

int Window::Width() const { return widget_->width() - widget_->contentOffset().x(); }

int Window::Height() const { return widget_->height() - widget_->contentOffset().y(); }

void Window::SetLeft(int left)
{
    QRect client = widget_->geometry();
    client.moveLeft(left - widget_->contentOffset().x());
    widget_->setGeometry(client);
}

void Window::SetTop(int top)
{
    QRect client = widget_->geometry();
    client.moveTop(top - widget_->contentOffset().y());
    widget_->setGeometry(client);
}

void Window::SetWidth(int width) { widget_->resize(width + widget_->contentOffset().x(), widget_->height()); }

void Window::SetHeight(int height) { widget_->resize(widget_->width(), height + widget_->contentOffset().y()); }

Rect Window::Bounds() const
{
    const QRect frame = widget_->frameGeometry();
    return Rect{frame.x(), frame.y(), frame.width(), frame.height()};
}

void Window::SetTabOrder(const std::vector<Control*>& order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->NativeWidget(), order[i]->NativeWidget());
}

std::vector<Control*> Window::Controls() const
{
    std::vector<Control*> all;
    all.reserve(controls_.size());
    for (const auto& control : controls_)
        all.push_back(control.get());
    return all;
}

QWidget* Window::ContentWidget() const { return widget_->content(); }

QWidget* Window::NativeWindow() const { return widget_; }

void Window::adopt(std::unique_ptr<Control> control) { controls_.push_back(std::move(control)); }

Control* Window::find(const std::string& name, int index) const
{
    for (const auto& control : controls_)
        if (control->Name() == name && control->Index() == index)
            return control.get();
    return nullptr;
}

void Window::pressButton(bool defaultRole)
{
    // As in any desktop dialog, Return presses the button that has the focus
    // before the default one.
    if (defaultRole)
        for (const auto& control : controls_)
            if (auto* button = dynamic_cast<PushButton*>(control.get()); button && button->HasFocus()) {
                button->Push();
                return;
            }
    for (const auto& control : controls_) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button && (defaultRole ? button->Default() : button->Cancel()) && button->Enabled()
            && button->Visible()) {
            button->Push();
            return;
        }
    }
}

}  // namespace fw
