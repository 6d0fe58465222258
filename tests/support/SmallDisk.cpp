#include "SmallDisk.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

qint64 pageSize() { return ::sysconf(_SC_PAGESIZE); }

qint64 wholePagesUpTo(qint64 bytes) { return bytes / pageSize() * pageSize(); }

qint64 wholePagesHolding(qint64 bytes) { return (bytes + pageSize() - 1) / pageSize() * pageSize(); }

void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size()) << path.toStdString();
}

}  // namespace

SmallDisk::SmallDisk(const QString& folder, const QString& heldFile, const QByteArray& contents, qint64 room)
    : folder_(QFile::encodeName(folder))
{
    room = wholePagesUpTo(room);
    const bool mounted = mount(wholePagesHolding(contents.size()) + room);
    write(heldFile, contents);
    if (!mounted)
        limit_ = std::make_unique<ScopedFileSizeLimit>(room);
}

bool SmallDisk::mount(qint64 bytes)
{
    // The mount is made in a namespace of this thread's own, private to it,
    // so that no other process sees it, nor keeps it when the test dies.
    namespaceBefore_ = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    folderBefore_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    rootBefore_ = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (namespaceBefore_ < 0 || folderBefore_ < 0 || rootBefore_ < 0 || ::unshare(CLONE_NEWNS) != 0)
        return false;
    const std::string size = "size=" + std::to_string(bytes);
    mounted_ = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
               && ::mount("tmpfs", folder_.constData(), "tmpfs", 0, size.c_str()) == 0;
    return mounted_;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
    // Joining the namespace again moves the thread to the namespace's own
    // root: where the tests run in a chroot, that is outside it, and every
    // path after would name another file. The root and working folder the
    // thread had are taken back.
    if (namespaceBefore_ >= 0 && folderBefore_ >= 0 && rootBefore_ >= 0
        && ::setns(namespaceBefore_, CLONE_NEWNS) == 0) {
        [[maybe_unused]] const bool returned
            = ::fchdir(rootBefore_) == 0 && ::chroot(".") == 0 && ::fchdir(folderBefore_) == 0;
    }
    for (const int descriptor : {namespaceBefore_, folderBefore_, rootBefore_})
        if (descriptor >= 0)
            ::close(descriptor);
}

std::string SmallDisk::Reason() const
{
    return std::generic_category().message(mounted_ ? ENOSPC : EFBIG);
}
