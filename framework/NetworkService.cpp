#include "NetworkService.h"

namespace fw {
namespace {

// A small file on a slow line arrives in a few seconds; a server that takes
// longer than this is not going to answer.
constexpr int RequestTimeout = 20000;

class DirectNetwork final : public NetworkService {
public:
    std::string Route(const std::string& address) override { return address; }
    int TimeoutMilliseconds() const override { return RequestTimeout; }
};

}  // namespace

NetworkService& NetworkService::Real()
{
    static DirectNetwork network;
    return network;
}

}  // namespace fw
