#include "LoopbackServer.h"

#include <QTcpSocket>

#include <memory>

namespace {

constexpr qint64 EndlessChunk = 256 * 1024;
constexpr qint64 HeaderLineLength = 1024;
// The first byte of a TLS record that opens a handshake.
constexpr char TLSHandshake = 0x16;
// Far beyond any page; a client still reading by then is not capping bodies.
constexpr qint64 EndlessLimit = 512LL * 1024 * 1024;

QByteArray headerLines()
{
    const QByteArray line = "X-Pad: " + QByteArray(HeaderLineLength - 9, 'a') + "\r\n";
    return line.repeated(EndlessChunk / HeaderLineLength);
}

}  // namespace

LoopbackServer::LoopbackServer()
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            serve(socket);
    });
}

void LoopbackServer::Answer(int status, const std::string& body, const std::string& path, const std::string& headers)
{
    mode_ = Mode::Answer;
    pages_[path] = Page{status, headers, body};
}

std::string LoopbackServer::Address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

int LoopbackServer::ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void LoopbackServer::serve(QTcpSocket* socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        closed_ = true;
        socket->deleteLater();
    });
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        if (received->startsWith(TLSHandshake)) {
            ++tlsHandshakes;
            socket->disconnectFromHost();
            return;
        }
        const qsizetype headerEnd = received->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray requestLine = received->left(received->indexOf("\r\n"));
        received->remove(0, headerEnd + 4);
        requests.push_back(requestLine.toStdString());
        answer(socket, requestLine.split(' ').value(1).toStdString());
    });
}

void LoopbackServer::answer(QTcpSocket* socket, const std::string& path)
{
    if (mode_ == Mode::Silent)
        return;
    if (mode_ == Mode::Endless) {
        sendEndlessly(socket, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n",
                      QByteArray(EndlessChunk, 'x'));
        return;
    }
    if (mode_ == Mode::EndlessHeaders) {
        sendEndlessly(socket, "HTTP/1.1 200 OK\r\n", headerLines());
        return;
    }
    if (mode_ == Mode::HoldOn) {
        socket->write(heldResponse_);
        return;
    }
    if (mode_ == Mode::BreakOff) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<CurrentVersion>");
        socket->disconnectFromHost();
        return;
    }
    const auto found = pages_.count(path) ? pages_.find(path) : pages_.find("");
    const Page page = found != pages_.end() ? found->second : Page{404, "", ""};
    const std::string head = "HTTP/1.1 " + std::to_string(page.status) + " Status\r\nContent-Type: text/xml\r\n"
                           + "Content-Length: " + std::to_string(page.body.size()) + "\r\n" + page.headers + "\r\n";
    socket->write(QByteArray::fromStdString(head + page.body));
    socket->disconnectFromHost();
}

void LoopbackServer::sendEndlessly(QTcpSocket* socket, const QByteArray& head, const QByteArray& chunk)
{
    socket->write(head);
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, chunk] { sendMore(socket, chunk); });
    sendMore(socket, chunk);
}

// Only as fast as the client takes it in, so the server's own memory stays
// small and what it sent tells how much the client read.
void LoopbackServer::sendMore(QTcpSocket* socket, const QByteArray& chunk)
{
    if (socket->bytesToWrite() > chunk.size() || endlessBytesSent > EndlessLimit)
        return;
    socket->write(chunk);
    endlessBytesSent += chunk.size();
}
