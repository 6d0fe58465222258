/*
 * Drives fw::HTTPSocket as a control on a plain window, with a LoopbackNetwork as the
 * NetworkService that sends its requests to a LoopbackServer. Every request is expected to end in
 * exactly one event: PageReceived with a status and body, or Error with a code. The fixture
 * records that event in an Ending. The suites cover answers of any status, each server failure
 * from ServerFailures, how the connection is dropped when the client gives up, redirects,
 * abandoning a request for a new one, and silence after the window closes. A last test checks the
 * routing and time-out range of the real NetworkService.
 */
#include "FailingServers.h"
#include "HTTPSocket.h"
#include "LoopbackNetwork.h"
#include "LoopbackServer.h"
#include "NetworkService.h"
#include "Seam.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// What one request ended in.
struct Ending {
    // status and error stay empty unless their event came, so no answer is told apart from a zero
    // value; events counts both kinds, so a second ending shows up.
    std::optional<int> status;
    std::string body;
    std::optional<int> error;
    std::string address;
    int events = 0;
};

// A socket held by a plain window, whose requests go to a loopback server.
class HTTPClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered before any Get so that no event can be missed; both handlers write into
        // ending, which every test then inspects.
        socket.PageReceived = [this](fw::HTTPSocket&, const std::string& address, int status, const std::string& body) {
            ending.address = address;
            ending.status = status;
            ending.body = body;
            ++ending.events;
        };
        socket.Error = [this](fw::HTTPSocket&, int code) {
            ending.error = code;
            ++ending.events;
        };
    }

    void TearDown() override
    {
        // window is null once a test has closed it itself, so it is not closed twice.
        if (window)
            closeAndFlush(*window);
    }

    // Gets the address and waits for its one event, then a little more for
    // any second one.
    void get(const std::string& address)
    {
        socket.Get(address);
        // The wait allows the network's time-out plus 3 seconds, and the extra 30 ms gives a stray
        // second event the chance to push events above the 1 the tests expect.
        ASSERT_TRUE(QTest::qWaitFor([this] { return ending.events > 0; }, network.TimeoutMilliseconds() + 3000));
        QTest::qWait(30);
    }

    // Declaration order matters here: server is built before network reads its port, and window is
    // built before socket is taken from it.
    LoopbackServer server;
    LoopbackNetwork network{server.Port()};
    fw::ScopedSeam<fw::NetworkService> seam{network};
    fw::Window* window = new fw::Window();
    fw::HTTPSocket& socket = window->AddControl<fw::HTTPSocket>("hp");
    Ending ending;
};

struct StatusCase {
    int status;
    std::string body;
};

class StatusPages : public HTTPClient, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusPages, AreReceivedWithTheirBodyWhateverTheStatus)
{
    server.Answer(GetParam().status, GetParam().body);
    get("http://example.org/Updates/vornalee.xml");
    EXPECT_EQ(ending.events, 1);
    EXPECT_FALSE(ending.error);
    EXPECT_EQ(ending.status, GetParam().status);
    EXPECT_EQ(ending.body, GetParam().body);
    EXPECT_EQ(ending.address, "http://example.org/Updates/vornalee.xml") << "the address asked for, not the route";
    // network is given the full address while the server sees only a request line with the path,
    // so the host part went through routing.
    EXPECT_EQ(network.asked, std::vector<std::string>{"http://example.org/Updates/vornalee.xml"});
    EXPECT_EQ(server.requests, std::vector<std::string>{"GET /Updates/vornalee.xml HTTP/1.1"});
}

// The index is appended because status 200 appears twice; those two cases come out as Status200_0
// and Status200_1.
INSTANTIATE_TEST_SUITE_P(HTTPSocket, StatusPages,
                         ::testing::Values(StatusCase{200, "<Free>Yes</Free>"}, StatusCase{200, ""},
                                           StatusCase{404, "<html>Not Found</html>"},
                                           StatusCase{500, "<html>Internal Server Error</html>"},
                                           StatusCase{401, "Who are you?"}),
                         [](const auto& info) { return "Status" + std::to_string(info.param.status) + "_" + std::to_string(info.index); });

class Failures : public HTTPClient, public ::testing::WithParamInterface<ServerFailure> {};

TEST_P(Failures, AreOneErrorWithTheClientsCode)
{
    GetParam().arrange(server, network);
    get("http://example.org/Updates/vornalee.xml");
    EXPECT_EQ(ending.events, 1);
    EXPECT_FALSE(ending.status);
    EXPECT_EQ(ending.error, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(HTTPSocket, Failures, ::testing::ValuesIn(ServerFailures()),
                         [](const auto& info) { return std::string(info.param.what); });

// Runs the same failures again, limited to those whose server keeps the connection open, as chosen
// below.
class GivingUp : public Failures {};

// However the client gives up, the server sees the connection closed, and
// what it managed to send meanwhile is what was under way at the error.
TEST_P(GivingUp, ClosesTheConnectionAndReadsNothingMore)
{
    GetParam().arrange(server, network);
    socket.Get("http://example.org/Updates/vornalee.xml");
    ASSERT_TRUE(QTest::qWaitFor([this] { return ending.events > 0; }, network.TimeoutMilliseconds() + 3000));
    EXPECT_EQ(ending.error, GetParam().code);
    // Bytes the server had sent when the error arrived; what it sends from then until the close
    // must stay within one page's cap.
    const qint64 sentAtError = server.endlessBytesSent;
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.ConnectionClosed(); }, CloseMargin))
        << "the connection is still open " << CloseMargin << " ms after the error";
    const qint64 sentAtClose = server.endlessBytesSent;
    // The server's count must not rise in the 200 ms after the close, so nothing more went out on
    // that connection.
    QTest::qWait(200);
    EXPECT_EQ(server.endlessBytesSent, sentAtClose);
    EXPECT_LE(sentAtClose - sentAtError, fw::HTTPSocket::MaximumPageSize);
}

std::vector<ServerFailure> failuresWhileTheServerHoldsOn()
{
    std::vector<ServerFailure> holding;
    std::copy_if(ServerFailures().begin(), ServerFailures().end(), std::back_inserter(holding),
                 [](const ServerFailure& failure) { return failure.serverHoldsOn; });
    return holding;
}

INSTANTIATE_TEST_SUITE_P(HTTPSocket, GivingUp, ::testing::ValuesIn(failuresWhileTheServerHoldsOn()),
                         [](const auto& info) { return std::string(info.param.what); });

// Leaves addresses as they are: the real network's routing.
class UnroutedNetwork final : public fw::NetworkService {
public:
    std::string Route(const std::string& address) override { return fw::NetworkService::Real().Route(address); }
    // Used by get, which then waits up to 6000 ms for the lookup to fail.
    int TimeoutMilliseconds() const override { return 3000; }
};

TEST_F(HTTPClient, AnUnknownHostIsAnErrorOfItsOwn)
{
    UnroutedNetwork unrouted;
    fw::ScopedSeam<fw::NetworkService> direct(unrouted);
    get("http://no-such-host.invalid/Updates/vornalee.xml");
    EXPECT_EQ(ending.error, 3);
}

TEST_F(HTTPClient, ABodyJustUnderTheCapIsReceivedWhole)
{
    // One byte under MaximumPageSize must still arrive in full.
    const std::string body(fw::HTTPSocket::MaximumPageSize - 1, 'v');
    server.Answer(200, body);
    get("http://example.org/big.xml");
    EXPECT_FALSE(ending.error);
    EXPECT_EQ(ending.body.size(), body.size());
}

TEST_F(HTTPClient, ARedirectToAnEncryptedAddressIsFollowedOverTLS)
{
    // The Location header points back at the same loopback port over https; the server's handshake
    // count shows the redirect was followed with TLS.
    server.Answer(302, "", "/Updates/vornalee.xml", "Location: https://127.0.0.1:" + std::to_string(server.Port()) + "/x\r\n");
    get("http://example.org/Updates/vornalee.xml");
    EXPECT_EQ(server.tlsHandshakes, 1);
    EXPECT_EQ(ending.error, 2) << "the server hung up in the handshake";
}

TEST_F(HTTPClient, ARedirectToAnotherProtocolIsAnError)
{
    server.Answer(301, "", "/Updates/vornalee.xml", "Location: ftp://example.org/vornalee.xml\r\n");
    get("http://example.org/Updates/vornalee.xml");
    // The error code here is the redirect's own status, and the server saw only the first request.
    EXPECT_EQ(ending.error, 301);
    EXPECT_EQ(server.requests.size(), 1u);
}

TEST_F(HTTPClient, ANewGetAbandonsTheRequestUnderWay)
{
    server.StaySilent();
    network.SetTimeout(LoopbackNetwork::QuickTimeout);
    socket.Get("http://example.org/first.xml");
    // Waits until the server holds the first request, so that the second Get really abandons one
    // under way.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 5000));
    server.Answer(200, "second");
    get("http://example.org/second.xml");
    // Waiting past the quick time-out gives the first request's time-out the chance to fire if
    // that request were still pending.
    QTest::qWait(LoopbackNetwork::QuickTimeout + 100);
    EXPECT_EQ(ending.events, 1) << "the first request's time-out never comes";
    EXPECT_EQ(ending.body, "second");
}

TEST_F(HTTPClient, NothingArrivesOnceTheWindowHasClosed)
{
    server.StaySilent();
    network.SetTimeout(LoopbackNetwork::QuickTimeout);
    socket.Get("http://example.org/Updates/vornalee.xml");
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 5000));
    closeAndFlush(*window);
    window = nullptr;
    QTest::qWait(LoopbackNetwork::QuickTimeout + 100);
    // The silent server's request would have timed out during the wait, yet no handler ran.
    EXPECT_EQ(ending.events, 0);
}

TEST(NetworkService, TheRealNetworkFetchesTheAddressItselfWithinSeconds)
{
    fw::NetworkService& real = fw::NetworkService::Real();
    // The real routing must return the address unchanged, and its time-out must lie between 5 and
    // 60 seconds.
    EXPECT_EQ(real.Route("http://www.example.org/a.xml"), "http://www.example.org/a.xml");
    EXPECT_GE(real.TimeoutMilliseconds(), 5000);
    EXPECT_LE(real.TimeoutMilliseconds(), 60000);
}

}  // namespace
