#pragma once

#include <chrono>

namespace fw {

// The time of day, from the system clock.
class ClockService {
public:
    virtual ~ClockService() = default;
    virtual std::chrono::system_clock::time_point Now() = 0;

    static ClockService& Real();
};

}  // namespace fw
