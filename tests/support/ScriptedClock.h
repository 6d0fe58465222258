#pragma once

#include "ClockService.h"

// A clock that stands still at the time a test sets, until the test moves it.
class ScriptedClock final : public fw::ClockService {
public:
    explicit ScriptedClock(std::chrono::system_clock::time_point now) : now_(now) {}

    // A moment given in the local time zone.
    static std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute);

    std::chrono::system_clock::time_point Now() override { return now_; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }

private:
    std::chrono::system_clock::time_point now_;
};
