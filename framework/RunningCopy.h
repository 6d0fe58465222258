#pragma once

#include "FolderItem.h"

#include <functional>
#include <memory>

class QLocalServer;
class QString;

namespace fw {

// The one copy of the program that runs for a user and a settings file: two
// copies on one file would each go on from what they read at their start
// and write over each other's (the caller, printing the same card numbers
// twice). The first start becomes that copy; it holds a lock, which the
// system drops when the process ends however it ends, and listens for later
// starts, both in a folder only the user can enter. A later start asks it to
// come to the front and is then to end; it waits a few seconds at most for
// the answer: a copy that does not answer meanwhile gets the request once it
// turns to its events again. Where no such folder can be had, every start
// runs: the program never refuses to start.
class RunningCopy {
public:
    enum class Start {
        First,             // this process is the running copy
        Again,             // another copy runs and has come to the front
        AgainUnanswered,   // another copy runs but has not answered yet
    };

    explicit RunningCopy(const FolderItem& settingsFile);
    ~RunningCopy();
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    Start HowStarted() const { return start_; }

    // Called through the event loop for each later start, in the running copy.
    std::function<void()> StartedAgain;

private:
    // Takes the lock, or hands the start over to the copy that holds it.
    void meet(const QString& socketPath);
    void listen(const QString& socketPath);
    void answerLaterStarts();

    Start start_ = Start::First;
    int lockFile_ = -1;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace fw
