#pragma once

#include <chrono>
#include <string>

namespace fw {

// A moment, shown in the user's time zone and in the short forms of the
// user's locale.
class Date {
public:
    // Now.
    Date();
    explicit Date(std::chrono::system_clock::time_point moment) : moment_(moment) {}

    // "4:05 PM" in the United States, "16:05" in Germany.
    std::string ShortTime() const;
    // "3/7/26" in the United States, "07.03.26" in Germany.
    std::string ShortDate() const;

private:
    std::chrono::system_clock::time_point moment_;
};

}  // namespace fw
