#pragma once

#include <chrono>

namespace fw {

// Turns for the event loop from within one long piece of work, offered on
// every pass of its loops: the first offer is taken and then one whenever
// the last turn is Interval ago. The window stays responsive, and the work
// does not pay for a turn on every pass.
class EventTurns {
public:
    static constexpr std::chrono::milliseconds Interval{15};

    void Offer();

private:
    std::chrono::system_clock::time_point last_{};
    bool taken_ = false;
};

}  // namespace fw
