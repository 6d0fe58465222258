#include "EventTurns.h"

#include "ClockService.h"
#include "Seam.h"
#include "Services.h"

namespace fw {

void EventTurns::Offer()
{
    const auto now = Seam<ClockService>::Current().Now();
    // A clock set back counts as a turn due, so that the turns go on.
    if (taken_ && now >= last_ && now - last_ < Interval)
        return;
    DoEvents();
    taken_ = true;
    last_ = Seam<ClockService>::Current().Now();
}

}  // namespace fw
