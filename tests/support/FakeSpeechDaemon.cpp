#include "FakeSpeechDaemon.h"

#include <QLocalSocket>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr int SpeakingMilliseconds = 50;
const QByteArray LineEnd = "\r\n";
const QByteArray TextEnd = "\r\n.\r\n";

// A reply of the daemon's protocol: each value on a line of its own
// ("code-value"), then the closing line ("code text").
QByteArray reply(int code, const std::vector<QByteArray>& values, const QByteArray& text)
{
    QByteArray lines;
    for (const QByteArray& value : values)
        lines += QByteArray::number(code) + '-' + value + LineEnd;
    return lines + QByteArray::number(code) + ' ' + text + LineEnd;
}

// The one thing a command asks that the fake answers with other than
// plain success.
QByteArray replyTo(const QByteArray& command, const std::vector<QByteArray>& voices)
{
    const QByteArray upper = command.toUpper();
    if (upper == "LIST OUTPUT_MODULES")
        return reply(250, {"fake"}, "OK MODULE LIST SENT");
    if (upper == "GET OUTPUT_MODULE")
        return reply(251, {"fake"}, "OK GET RETURNED");
    if (upper == "LIST SYNTHESIS_VOICES")
        return reply(249, voices, "OK VOICE LIST SENT");
    if (upper == "SPEAK")
        return reply(230, {}, "OK RECEIVING DATA");
    return reply(200, {}, "OK");
}

}  // namespace

FakeSpeechDaemon::FakeSpeechDaemon(Manner manner) : manner_(manner)
{
    const QString path = dir_.filePath("speechd.sock");
    if (!dir_.isValid() || !server_.listen(path))
        throw std::runtime_error("no socket for the fake speech daemon");
    // The connections stay open, children of the server.
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            if (manner_ == Manner::Answering)
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { take(*socket); });
        }
    });
    address_ = std::make_unique<ScopedVariable>("SPEECHD_ADDRESS", "unix_socket:" + path.toUtf8());
}

void FakeSpeechDaemon::take(QLocalSocket& socket)
{
    Client& client = clients_[&socket];
    client.received += socket.readAll();
    for (;;) {
        const QByteArray& end = client.receivingText ? TextEnd : LineEnd;
        const qsizetype at = client.received.indexOf(end);
        if (at < 0)
            return;
        const QByteArray part = client.received.left(at);
        client.received.remove(0, at + end.size());
        if (client.receivingText)
            speak(socket, part);
        else
            answerCommand(socket, part);
        client.receivingText = !client.receivingText && part.toUpper() == "SPEAK";
    }
}

void FakeSpeechDaemon::answerCommand(QLocalSocket& socket, const QByteArray& command)
{
    const QByteArray voiceCommand = "SET SELF SYNTHESIS_VOICE ";
    if (command.toUpper().startsWith(voiceCommand))
        voicesChosen.push_back(command.mid(voiceCommand.size()).toStdString());
    const QByteArray answer = replyTo(command, voices);
    if (voiceListDelay.count() == 0 || command.toUpper() != "LIST SYNTHESIS_VOICES") {
        socket.write(answer);
        return;
    }
    // The client library waits for each answer before its next command, so
    // a late answer overtakes none.
    QTimer::singleShot(voiceListDelay, &socket, [&socket, answer] { socket.write(answer); });
}

void FakeSpeechDaemon::speak(QLocalSocket& socket, const QByteArray& text)
{
    spoken.push_back(text.toStdString());
    const QByteArray message = QByteArray::number(++messages_);
    socket.write(reply(225, {message}, "OK MESSAGE QUEUED"));
    socket.write(reply(701, {message, "1"}, "BEGIN"));
    if (!endsTexts)
        return;
    QTimer::singleShot(SpeakingMilliseconds, &socket,
                       [&socket, message] { socket.write(reply(702, {message, "1"}, "END")); });
}
