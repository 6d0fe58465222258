#pragma once

#include "ScopedVariable.h"

#include <QByteArray>
#include <QLocalServer>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLocalSocket;

// A speech-dispatcher on a Unix socket of its own, to which it points
// SPEECHD_ADDRESS while it lives. Silent, it takes every connection and
// never answers (a daemon that hangs); answering, it speaks the daemon's
// protocol to the real client library, as a daemon with one output module
// would, and records what it is told. Connections are taken and answered
// while the event loop runs.
class FakeSpeechDaemon {
public:
    enum class Manner { Silent, Answering };

    explicit FakeSpeechDaemon(Manner manner = Manner::Silent);

    int Connections() const { return connections_; }

    // Lines of the voice list, "name<TAB>language<TAB>variant", as the
    // output module reports them; by default a few of espeak-ng's, one of
    // them under a language Qt does not know.
    std::vector<QByteArray> voices = {"Bishnupriya Manipuri\tbpy\tnone", "German\tde\tnone",
                                      "English (America)\ten-us\tnone"};
    // How long the voice list takes to come, as from a daemon whose modules
    // list hundreds of voices.
    std::chrono::milliseconds voiceListDelay{0};
    // Whether each text spoken is reported ended; otherwise it begins and
    // never ends, as with audio that never comes.
    bool endsTexts = true;

    std::vector<std::string> spoken;
    // The voices the clients chose, in order.
    std::vector<std::string> voicesChosen;

private:
    struct Client {
        QByteArray received;
        bool receivingText = false;
    };

    void take(QLocalSocket& socket);
    void answerCommand(QLocalSocket& socket, const QByteArray& command);
    void speak(QLocalSocket& socket, const QByteArray& text);

    QTemporaryDir dir_;
    QLocalServer server_;
    Manner manner_;
    int connections_ = 0;
    int messages_ = 0;
    std::map<QLocalSocket*, Client> clients_;
    std::unique_ptr<ScopedVariable> address_;
};
