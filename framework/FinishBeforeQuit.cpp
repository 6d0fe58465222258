#include "FinishBeforeQuit.h"

#include <QCoreApplication>

namespace fw {

FinishBeforeQuit::FinishBeforeQuit() { ++running_; }

FinishBeforeQuit::~FinishBeforeQuit()
{
    if (--running_ > 0 || !exitCode_)
        return;
    const int exitCode = *exitCode_;
    exitCode_.reset();
    QCoreApplication::exit(exitCode);
}

void FinishBeforeQuit::Exit(int exitCode)
{
    if (running_ > 0)
        exitCode_ = exitCode;
    else
        QCoreApplication::exit(exitCode);
}

}  // namespace fw
