#pragma once

#include "ScopedVariable.h"

#include <QLocalServer>
#include <QTemporaryDir>

#include <memory>

// A speech-dispatcher that takes every connection and never answers, on a
// Unix socket of its own, to which it points SPEECHD_ADDRESS while it lives.
// Connections are taken while the event loop runs.
class FakeSpeechDaemon {
public:
    FakeSpeechDaemon();

    int Connections() const { return connections_; }

private:
    QTemporaryDir dir_;
    QLocalServer server_;
    int connections_ = 0;
    std::unique_ptr<ScopedVariable> address_;
};
