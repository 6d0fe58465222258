#pragma once

#include "Control.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

// An asynchronous HTTP client held by a window like a control. Get returns
// at once; exactly one of PageReceived and Error follows through the event
// loop, and neither once the window has closed. Any response is a received
// page, whatever its status; Error means no whole response came: its code is
// the number of Qt's network error (1 refused, 2 closed early, 3 host not
// found, ...) or one of the client's own below. A request that ends, however
// it ends, has closed its connection.
class HTTPSocket final : public Control {
public:
    // The request took longer than the network's time-out.
    static constexpr int TimedOut = 4;
    // The header or the body grew past MaximumPageSize and was abandoned.
    static constexpr int PageTooLarge = 299;
    static constexpr long long MaximumPageSize = 1024 * 1024;

    HTTPSocket(Window& owner, const std::string& name, int index);
    ~HTTPSocket() override;

    // Starts fetching the address, abandoning any request still under way.
    void Get(const std::string& address);

    // The address asked for, the HTTP status and the body.
    std::function<void(HTTPSocket&, const std::string&, int, const std::string&)> PageReceived;
    std::function<void(HTTPSocket&, int)> Error;

private:
    class Request;
    void finish(int status, const std::string& body, int errorCode);

    std::string address_;
    std::unique_ptr<Request> request_;
};

}  // namespace fw
