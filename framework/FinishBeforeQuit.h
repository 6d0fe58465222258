#pragma once

#include <optional>

namespace fw {

// Work the program must not end in the middle of, held for as long as it
// runs: a print job that has still to tell whether it failed. A quit asked
// for meanwhile (the last window closed during the job's turns of the event
// loop) closes the windows at once but ends the event loop only once the
// last such work has finished; until then, message boxes still wait for
// their answer.
class FinishBeforeQuit {
public:
    FinishBeforeQuit();
    ~FinishBeforeQuit();
    FinishBeforeQuit(const FinishBeforeQuit&) = delete;
    FinishBeforeQuit& operator=(const FinishBeforeQuit&) = delete;

    // Ends the event loop with the exit code, now or once the work has finished.
    static void Exit(int exitCode);

private:
    static inline int running_ = 0;
    static inline std::optional<int> exitCode_;
};

}  // namespace fw
