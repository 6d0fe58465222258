#include "ClockService.h"

namespace fw {
namespace {

class SystemClock final : public ClockService {
public:
    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
};

}  // namespace

ClockService& ClockService::Real()
{
    static SystemClock clock;
    return clock;
}

}  // namespace fw
