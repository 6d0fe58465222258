#pragma once

#include "HTTPSocket.h"
#include "LoopbackNetwork.h"
#include "LoopbackServer.h"

#include <functional>
#include <ostream>
#include <vector>

// The ways a server can fail a request, and the error code each ends in.
struct ServerFailure {
    const char* what;
    std::function<void(LoopbackServer&, LoopbackNetwork&)> arrange;
    int code;
};

inline void PrintTo(const ServerFailure& failure, std::ostream* out) { *out << failure.what; }

inline const std::vector<ServerFailure>& ServerFailures()
{
    static const std::vector<ServerFailure> failures = {
        {"RefusedConnection", [](LoopbackServer&, LoopbackNetwork& n) { n.RouteTo(LoopbackServer::ClosedPort()); }, 1},
        {"BrokenTransfer", [](LoopbackServer& s, LoopbackNetwork&) { s.BreakOff(); }, 2},
        {"SilentServer",
         [](LoopbackServer& s, LoopbackNetwork& n) {
             s.StaySilent();
             n.SetTimeout(LoopbackNetwork::QuickTimeout);
         },
         fw::HTTPSocket::TimedOut},
        // With the ample time-out the cap comes first, however busy the machine.
        {"EndlessBody", [](LoopbackServer& s, LoopbackNetwork&) { s.SendEndlessBody(); }, fw::HTTPSocket::PageTooLarge},
    };
    return failures;
}
