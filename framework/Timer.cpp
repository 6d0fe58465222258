#include "Timer.h"

#include <QTimer>

namespace fw {

Timer::Timer(Window& owner, const std::string& name, int index)
    : Control(owner, name, index, nullptr), timer_(std::make_unique<QTimer>())
{
    // A coarse timer may shift a tick by 5 % of its period (250 ms at 5 s),
    // which a caller would hear as an uneven pace.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { tick(); });
}

Timer::~Timer() = default;

void Timer::SetMode(int mode)
{
    mode_ = mode;
    timer_->stop();
    if (mode == Off)
        return;
    timer_->setSingleShot(mode == Single);
    timer_->start();
}

int Timer::Period() const { return timer_->interval(); }

void Timer::SetPeriod(int milliseconds) { timer_->setInterval(milliseconds); }

void Timer::tick()
{
    if (mode_ == Single)
        mode_ = Off;
    if (Action)
        Action(*this);
}

}  // namespace fw
