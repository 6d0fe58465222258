#pragma once

#include <string>

namespace fw {

// Where the HTTP client connects and how long it waits for a whole page.
// Tests route the program's requests to a server of their own.
class NetworkService {
public:
    virtual ~NetworkService() = default;
    // The address actually fetched for the address the program asks for.
    virtual std::string Route(const std::string& address) = 0;
    // How long a request may take, from the call to the last byte.
    virtual int TimeoutMilliseconds() const = 0;

    static NetworkService& Real();
};

}  // namespace fw
