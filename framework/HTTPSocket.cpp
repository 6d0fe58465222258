#include "HTTPSocket.h"

#include "NetworkService.h"
#include "Seam.h"
#include "Window.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace fw {
namespace {

// Errors that stand for an HTTP status the server sent (4xx, 5xx): the
// response came, and its body is the page.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// The body is read as it comes, so no more than this waits in Qt's buffer.
constexpr qint64 ReadBufferSize = 64 * 1024;

}  // namespace

// One GET under way. Its Qt objects are deleted through the event loop, so
// that ending a request from inside one of its own signals is safe; each
// handler hands the outcome to the socket as its very last step.
class HTTPSocket::Request {
public:
    Request(HTTPSocket& socket, const QUrl& url, int timeoutMilliseconds)
        : socket_(socket), manager_(new QNetworkAccessManager), deadline_(new QTimer(manager_))
    {
        reply_ = manager_->get(QNetworkRequest(url));
        reply_->setReadBufferSize(ReadBufferSize);
        connections_ = {
            QObject::connect(reply_, &QNetworkReply::readyRead, [this] { readBody(); }),
            QObject::connect(reply_, &QNetworkReply::finished, [this] { complete(); }),
            QObject::connect(deadline_, &QTimer::timeout, [this] { fail(TimedOut); }),
        };
        deadline_->setSingleShot(true);
        deadline_->start(timeoutMilliseconds);
    }

    ~Request()
    {
        stop();
        reply_->abort();
        manager_->deleteLater();
    }

    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

private:
    void stop()
    {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
        deadline_->stop();
    }

    void readBody()
    {
        body_ += reply_->readAll();
        if (body_.size() > MaximumPageSize)
            fail(PageTooLarge);
    }

    void complete()
    {
        stop();
        body_ += reply_->readAll();
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply_->error();
        if (status.isValid() && (error == QNetworkReply::NoError || isStatusError(error)))
            socket_.finish(status.toInt(), body_.toStdString(), 0);
        else
            socket_.finish(0, std::string(), error);
    }

    void fail(int code)
    {
        stop();
        reply_->abort();
        socket_.finish(0, std::string(), code);
    }

    HTTPSocket& socket_;
    QNetworkAccessManager* manager_;
    QTimer* deadline_;
    QNetworkReply* reply_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
    QByteArray body_;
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
