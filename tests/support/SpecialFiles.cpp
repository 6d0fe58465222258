#include "SpecialFiles.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

FileKind kindAt(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return FileKind::Missing;
    if (S_ISREG(status.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(status.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(status.st_mode))
        return FileKind::Fifo;
    if (S_ISSOCK(status.st_mode))
        return FileKind::Socket;
    if (S_ISCHR(status.st_mode))
        return FileKind::CharacterDevice;
    return FileKind::Other;
}

void PrintTo(FileKind kind, std::ostream* out)
{
    static const char* const names[] = {"missing", "regular file", "folder", "FIFO", "socket", "character device",
                                         "other"};
    *out << names[static_cast<int>(kind)];
}

void PrintTo(const PathKind& row, std::ostream* out) { *out << row.name; }

bool isSymlink(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

namespace {

bool makeSocketFile(const std::string& path)
{
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

bool makeRegularFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    const bool written = std::fputs(text.c_str(), file) >= 0;
    return std::fclose(file) == 0 && written;
}

bool makeKind(FileKind kind, const std::string& path, const std::string& text)
{
    switch (kind) {
    case FileKind::Regular:
        return makeRegularFile(path, text);
    case FileKind::Folder:
        return ::mkdir(path.c_str(), 0700) == 0;
    case FileKind::Fifo:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case FileKind::Socket:
        return makeSocketFile(path);
    case FileKind::CharacterDevice:
        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    default:
        return false;
    }
}

}  // namespace

std::string TargetOf(const std::string& path) { return path + ".target"; }

bool makeFileOfKind(FileKind kind, bool viaSymlink, const std::string& path, const std::string& text)
{
    if (!viaSymlink)
        return makeKind(kind, path, text);
    return makeKind(kind, TargetOf(path), text) && ::symlink(TargetOf(path).c_str(), path.c_str()) == 0;
}

struct HangGuard::Watch {
    std::mutex mutex;
    std::condition_variable disarmed;
    bool done = false;
    std::thread thread;
};

HangGuard::HangGuard(const std::string& what, int seconds) : watch_(std::make_unique<Watch>())
{
    watch_->thread = std::thread([watch = watch_.get(), what, seconds] {
        std::unique_lock lock(watch->mutex);
        if (!watch->disarmed.wait_for(lock, std::chrono::seconds(seconds), [watch] { return watch->done; })) {
            std::fprintf(stderr, "blocked for %d s: %s\n", seconds, what.c_str());
            std::_Exit(EXIT_FAILURE);
        }
    });
}

HangGuard::~HangGuard()
{
    {
        std::lock_guard lock(watch_->mutex);
        watch_->done = true;
    }
    watch_->disarmed.notify_one();
    watch_->thread.join();
}

const LongName LongNames[3] = {
    {"a name of five bytes less than the longest", "n", 5},
    {"a name as long as the longest", "n", 0},
    {"a name of two-byte letters, one byte less than the longest", "\xc3\xbc", 1},
};

std::string longNameIn(const std::string& folder, const LongName& longName, const std::string& ending)
{
    const auto longest = static_cast<std::size_t>(::pathconf(folder.c_str(), _PC_NAME_MAX));
    std::string name;
    while (name.size() + longName.letter.size() + ending.size() + longName.bytesShortOfTheLongest <= longest)
        name += longName.letter;
    return name + ending;
}
