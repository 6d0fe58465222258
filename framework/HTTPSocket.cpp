#include "HTTPSocket.h"

#include "HTTPResponse.h"
#include "NetworkService.h"
#include "Seam.h"
#include "Window.h"

#include <QNetworkReply>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace fw {
namespace {

// No more than this waits unread in the connection's buffer.
constexpr qint64 ReadBufferSize = 64 * 1024;
// As many as Qt's own client follows.
constexpr int MaximumRedirects = 50;

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The codes are the numbers of Qt's network errors, which users and the
// maker's support already know from the messages.
int errorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

// A plain GET that asks the server to close the connection after the answer.
QByteArray requestHead(const QUrl& url)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1)
        host += ":" + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host
         + "\r\nUser-Agent: Mozilla/5.0\r\nConnection: close\r\n\r\n";
}

bool isSecure(const QUrl& url) { return url.scheme() == QLatin1String("https"); }

}  // namespace

// One GET under way, on a connection of its own in this thread, so that
// giving up closes the connection there and then and nothing more is read.
// Its Qt objects are deleted through the event loop, so that ending a
// request from inside one of its own signals is safe; each handler hands the
// outcome to the socket as its very last step.
class HTTPSocket::Request {
public:
    Request(HTTPSocket& socket, const QUrl& url, int timeoutMilliseconds)
        : socket_(socket), deadline_(new QTimer), response_(MaximumPageSize)
    {
        deadline_->setSingleShot(true);
        QObject::connect(deadline_, &QTimer::timeout, deadline_, [this] { fail(TimedOut); });
        deadline_->start(timeoutMilliseconds);
        open(url);
    }

    ~Request()
    {
        hangUp();
        deadline_->deleteLater();
    }

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

private:
    void open(const QUrl& url)
    {
        url_ = url;
        response_ = HTTPResponse(MaximumPageSize);
        QTcpSocket* connection = isSecure(url) ? new QSslSocket : new QTcpSocket;
        connection->setReadBufferSize(ReadBufferSize);
        QObject::connect(connection, &QTcpSocket::readyRead, connection, [this] { read(); });
        QObject::connect(connection, &QTcpSocket::disconnected, connection, [this] { readToTheClose(); });
        QObject::connect(connection, &QTcpSocket::errorOccurred, connection,
                         [this](QAbstractSocket::SocketError error) { failOn(error); });
        connection_ = connection;
        if (auto* secure = qobject_cast<QSslSocket*>(connection)) {
            QObject::connect(secure, &QSslSocket::encrypted, secure, [this] { connection_->write(requestHead(url_)); });
            secure->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
        } else {
            QObject::connect(connection, &QTcpSocket::connected, connection, [this] { connection_->write(requestHead(url_)); });
            connection->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
        }
    }

    void read() { conclude(response_.Add(connection_->readAll())); }

    void readToTheClose()
    {
        response_.Add(connection_->readAll());
        const HTTPResponse::State state = response_.Close();
        if (state == HTTPResponse::State::Reading)
            fail(QNetworkReply::RemoteHostClosedError);
        else
            conclude(state);
    }

    // A server that hangs up is told by the end of the connection, which
    // may still complete the page.
    void failOn(QAbstractSocket::SocketError error)
    {
        if (error != QAbstractSocket::RemoteHostClosedError)
            fail(errorCode(error));
    }

    void conclude(HTTPResponse::State state)
    {
        switch (state) {
        case HTTPResponse::State::Reading: return;
        case HTTPResponse::State::TooLarge: fail(PageTooLarge); return;
        case HTTPResponse::State::Malformed: fail(QNetworkReply::ProtocolFailure); return;
        case HTTPResponse::State::Complete: break;
        }
        if (isRedirect(response_.Status()) && !response_.Location().isEmpty()) {
            follow(url_.resolved(QUrl::fromEncoded(response_.Location())));
            return;
        }
        hangUp();
        socket_.finish(response_.Status(), response_.Body().toStdString(), 0);
    }

    // Like Qt's own client: never from an encrypted link to a plain one.
    void follow(const QUrl& target)
    {
        if (++redirects_ > MaximumRedirects)
            fail(QNetworkReply::TooManyRedirectsError);
        else if (target.scheme() != QLatin1String("http") && !isSecure(target))
            fail(QNetworkReply::ProtocolUnknownError);
        else if (isSecure(url_) && !isSecure(target))
            fail(QNetworkReply::InsecureRedirectError);
        else {
            dropConnection();
            open(target);
        }
    }

    void fail(int code)
    {
        hangUp();
        socket_.finish(0, std::string(), code);
    }

    void hangUp()
    {
        deadline_->stop();
        deadline_->disconnect();
        dropConnection();
    }

    // Closed at once: whatever the server goes on sending is refused.
    void dropConnection()
    {
        if (!connection_)
            return;
        connection_->disconnect();
        connection_->abort();
        connection_->deleteLater();
        connection_ = nullptr;
    }

    HTTPSocket& socket_;
    QTimer* deadline_;
    QTcpSocket* connection_ = nullptr;
    QUrl url_;
    HTTPResponse response_;
    int redirects_ = 0;
};

HTTPSocket::HTTPSocket(Window& owner, const std::string& name, int index) : Control(owner, name, index, nullptr) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Get(const std::string& address)
{
    address_ = address;
    NetworkService& network = Seam<NetworkService>::Current();
    const QUrl url(QString::fromStdString(network.Route(address)));
    request_ = std::make_unique<Request>(*this, url, network.TimeoutMilliseconds());
}

void HTTPSocket::finish(int status, const std::string& body, int errorCode)
{
    const std::vector<Window*> open = Window::OpenWindows();
    if (std::find(open.begin(), open.end(), &Owner()) == open.end())
        return;
    if (errorCode == 0) {
        if (PageReceived)
            PageReceived(*this, address_, status, body);
    } else if (Error) {
        Error(*this, errorCode);
    }
}

}  // namespace fw
