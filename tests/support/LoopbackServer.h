#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <map>
#include <string>
#include <vector>

class QTcpSocket;

// An HTTP server on 127.0.0.1 inside the test process. It answers every
// request with the page given for its path (or the one for all paths), keeps
// silent, sends a body that never ends, or sends a response written out in
// full and holds on; it records each request line.
class LoopbackServer {
public:
    LoopbackServer();

    // Every request for the path gets this status, extra header lines
    // ("Location: /x\r\n") and body; "" stands for every other path.
    void Answer(int status, const std::string& body, const std::string& path = "",
                const std::string& headers = "");
    // Accepts connections and reads requests, but never answers.
    void StaySilent() { mode_ = Mode::Silent; }
    // Answers with a status line and then body bytes for as long as the
    // client reads.
    void SendEndlessBody() { mode_ = Mode::Endless; }
    // Answers with a status line and then header lines of a kilobyte each,
    // never ending the header, for as long as the client reads.
    void SendEndlessHeaders() { mode_ = Mode::EndlessHeaders; }
    // Promises a body longer than it sends, then hangs up.
    void BreakOff() { mode_ = Mode::BreakOff; }
    // Answers with exactly these bytes, head and all, and then neither sends
    // more nor hangs up: only the client can end the request.
    void SendAndHoldOn(const std::string& response)
    {
        mode_ = Mode::HoldOn;
        heldResponse_ = QByteArray::fromStdString(response);
    }

    int Port() const { return server_.serverPort(); }
    // "http://127.0.0.1:port" + path
    std::string Address(const std::string& path) const;
    // A port on which nothing listens: connections to it are refused.
    static int ClosedPort();

    // "GET /Updates/vornalee.xml HTTP/1.1", one for each request.
    std::vector<std::string> requests;
    // Connections that opened with a TLS handshake, which the server hangs up.
    int tlsHandshakes = 0;
    // Bytes of endless body or header sent so far.
    qint64 endlessBytesSent = 0;
    // Whether a connection has closed since the server began. In the modes
    // that stay silent or never end their answer, only the client closes.
    bool ConnectionClosed() const { return closed_; }

private:
    enum class Mode { Answer, Silent, Endless, EndlessHeaders, BreakOff, HoldOn };
    struct Page {
        int status;
        std::string headers;
        std::string body;
    };

    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const std::string& path);
    void sendEndlessly(QTcpSocket* socket, const QByteArray& head, const QByteArray& chunk);
    void sendMore(QTcpSocket* socket, const QByteArray& chunk);

    QTcpServer server_;
    Mode mode_ = Mode::Answer;
    std::map<std::string, Page> pages_;
    QByteArray heldResponse_;
    bool closed_ = false;
};
