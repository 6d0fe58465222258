#include "EventTurns.h"

#include "Services.h"

namespace fw {

void EventTurns::Offer()
{
    const auto now = std::chrono::steady_clock::now();
    if (taken_ && now - last_ < Interval)
        return;
    DoEvents();
    taken_ = true;
    last_ = std::chrono::steady_clock::now();
}

}  // namespace fw
