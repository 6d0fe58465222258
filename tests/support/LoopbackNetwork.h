#pragma once

#include "NetworkService.h"

#include <QUrl>

#include <string>
#include <vector>

// Sends every request the program makes to one port on 127.0.0.1, keeping
// its path, and records the addresses the program asked for. Its time-out is
// ample for a loopback answer on a busy machine unless a test shortens it.
class LoopbackNetwork final : public fw::NetworkService {
public:
    // Short, for tests that wait for a silent server to time out, yet long
    // enough that a busy machine still gets the request to the server and
    // the test's next step done before it runs out.
    static constexpr int QuickTimeout = 1000;

    explicit LoopbackNetwork(int port) : port_(port) {}

    std::string Route(const std::string& address) override
    {
        asked.push_back(address);
        QUrl url(QString::fromStdString(address));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port_);
        return url.toString().toStdString();
    }

    int TimeoutMilliseconds() const override { return timeout_; }

    void RouteTo(int port) { port_ = port; }
    void SetTimeout(int milliseconds) { timeout_ = milliseconds; }

    std::vector<std::string> asked;

private:
    int port_;
    int timeout_ = 10000;
};
