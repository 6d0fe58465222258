#pragma once

#include "ScopedFileSizeLimit.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

// A small disk at an empty folder, for the guard's lifetime, holding a file
// of the contents given and room for a file of `room` bytes more, counted
// in whole pages as a file system counts them: a write past the room fails.
// Where the test may mount a file system (root), the disk is one of its own
// mounted there, seen by the constructing thread alone, and such a write
// meets ENOSPC; elsewhere every file this process writes is limited to the
// room (ScopedFileSizeLimit), and it meets EFBIG. Reason() tells which.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const QString& heldFile, const QByteArray& contents, qint64 room);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // The system's word for a write the disk has no room for.
    std::string Reason() const;

private:
    bool mount(qint64 bytes);

    QByteArray folder_;
    int namespaceBefore_ = -1;
    int folderBefore_ = -1;
    int rootBefore_ = -1;
    bool mounted_ = false;
    std::unique_ptr<ScopedFileSizeLimit> limit_;
};
