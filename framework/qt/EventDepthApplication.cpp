#include "EventDepthApplication.h"

#include <QThread>

#include <stdexcept>

namespace fw {

namespace {

EventDepthApplication* made = nullptr;

}  // namespace

EventDepthApplication::EventDepthApplication(int& argc, char** argv) : QApplication(argc, argv) { made = this; }

EventDepthApplication::~EventDepthApplication() { made = nullptr; }

bool EventDepthApplication::notify(QObject* receiver, QEvent* event)
{
    // Other threads (the voice's) deliver their own events; they run no
    // handler of a window.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    struct Delivery {
        EventDepthApplication& application;
        explicit Delivery(EventDepthApplication& app) : application(app) { ++application.depth_; }
        ~Delivery()
        {
            if (--application.depth_ == 0 && !application.tasks_.empty())
                application.postRun();
        }
    } delivery(*this);
    return QApplication::notify(receiver, event);
}

void EventDepthApplication::WhenNoHandlerRuns(std::function<void()> task)
{
    EventDepthApplication& application = running();
    application.tasks_.push_back(std::move(task));
    application.postRun();
}

EventDepthApplication& EventDepthApplication::running()
{
    if (!made)
        throw std::logic_error("the Qt application object must be an EventDepthApplication");
    return *made;
}

void EventDepthApplication::postRun()
{
    if (runPosted_)
        return;
    runPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { runTasks(); }, Qt::QueuedConnection);
}

void EventDepthApplication::runTasks()
{
    runPosted_ = false;
    // This delivery is one; any other means a handler waits beneath it, and
    // the tasks are posted again when it has returned.
    if (depth_ > 1)
        return;
    std::vector<std::function<void()>> due;
    due.swap(tasks_);
    for (std::function<void()>& task : due)
        task();
}

}  // namespace fw
