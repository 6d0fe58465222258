#pragma once

#include "HTTPSocket.h"
#include "LoopbackNetwork.h"
#include "LoopbackServer.h"

#include <functional>
#include <ostream>
#include <vector>

// The ways a server can fail a request, the error code each ends in, and
// whether the server still holds the connection open when the client gives up.
struct ServerFailure {
    const char* what;
    std::function<void(LoopbackServer&, LoopbackNetwork&)> arrange;
    int code;
    bool serverHoldsOn = false;
};

// The client closes the connection the moment it gives up; this leaves the
// server ample time to notice on a busy machine. A client that leaves the
// connection open, still reading, never gets there.
inline constexpr int CloseMargin = 2000;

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
         fw::HTTPSocket::TimedOut, true},
        // With the ample time-out the cap comes first, however busy the machine.
        {"EndlessBody", [](LoopbackServer& s, LoopbackNetwork&) { s.SendEndlessBody(); }, fw::HTTPSocket::PageTooLarge,
         true},
        {"EndlessHeader", [](LoopbackServer& s, LoopbackNetwork&) { s.SendEndlessHeaders(); },
         fw::HTTPSocket::PageTooLarge, true},
    };
    return failures;
}
