#include "FakeSpeechDaemon.h"

#include <QLocalSocket>

#include <stdexcept>

FakeSpeechDaemon::FakeSpeechDaemon()
{
    const QString path = dir_.filePath("speechd.sock");
    if (!dir_.isValid() || !server_.listen(path))
        throw std::runtime_error("no socket for the fake speech daemon");
    // The connections stay open, children of the server, and hear nothing.
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (server_.nextPendingConnection())
            ++connections_;
    });
    address_ = std::make_unique<ScopedVariable>("SPEECHD_ADDRESS", "unix_socket:" + path.toUtf8());
}
