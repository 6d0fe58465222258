#pragma once

#include <QApplication>

#include <functional>
#include <vector>

namespace fw {

// The Qt application object of the program and of its tests. It counts the
// events being delivered on the user-interface thread, the one place every
// handler is called from, so that work which must not run under a handler
// (deleting a closed window whose menu or button handler may still be on
// the stack, in a nested event loop or a long piece of work giving turns)
// waits until none is running.
class EventDepthApplication final : public QApplication {
public:
    EventDepthApplication(int& argc, char** argv);
    ~EventDepthApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the task once no event handler is on the stack: at the next turn
    // of the event loop when none is, otherwise soon after the outermost one
    // has returned. Tasks run in the order given.
    static void WhenNoHandlerRuns(std::function<void()> task);

private:
    static EventDepthApplication& running();
    void postRun();
    void runTasks();

    int depth_ = 0;
    bool runPosted_ = false;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace fw
