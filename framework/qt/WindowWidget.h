#pragma once

#include <QMainWindow>

namespace fw {

class Window;

// The Qt side of a Window: hands its close, resize and key events to it.
class WindowWidget final : public QMainWindow {
public:
    explicit WindowWidget(Window& owner);

    QWidget* content() const { return content_; }
    // Where the content area starts inside the client area (below a menu bar).
    QPoint contentOffset() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window& owner_;
    QWidget* content_;
};

}  // namespace fw
