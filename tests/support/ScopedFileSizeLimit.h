#pragma once

#include <sys/resource.h>

#include <csignal>

// Limits the size of every file this process writes, for the guard's
// lifetime, as `ulimit -f` would: a write past the limit fails with EFBIG.
// The signal such a write raises is ignored meanwhile, as the program
// ignores it.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};
