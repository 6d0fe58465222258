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

// Qt's number for a response that breaks the rules of HTTP.
inline constexpr int ProtocolFailure = 399;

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
        // A chunk announced past the cap ends the request there, without
        // waiting for bytes that could only be refused.
        {"HugeChunkSize",
         [](LoopbackServer& s, LoopbackNetwork&) {
             s.SendAndHoldOn("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"
                             "7fffffffffffffff\r\n");
         },
         fw::HTTPSocket::PageTooLarge, true},
        {"ConflictingContentLengths",
         [](LoopbackServer& s, LoopbackNetwork&) {
             s.SendAndHoldOn("HTTP/1.1 200 OK\r\nContent-Length: 36\r\nContent-Length: 16\r\n\r\n"
                             "<CurrentVersion>2.4</CurrentVersion>");
         },
         ProtocolFailure, true},
    };
    return failures;
}
