#include "ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fw {
namespace {

// A dot and six random letters or digits.
std::string randomEnding()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string ending = ".";
    while (ending.size() < 7)
        ending += Letters[pick(random)];
    return ending;
}

// The name cut to at most the bytes given, never within a letter's UTF-8
// bytes.
std::string cutToLength(const std::string& name, std::size_t length)
{
    std::size_t end = std::min(length, name.size());
    while (end > 0 && end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// A name for a new file in the target's folder, where a rename can put it in
// the target's place: the target's own name with a random ending, the name
// cut short where the folder takes no name that long.
std::string besideName(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::string ending = randomEnding();
    const std::size_t room = static_cast<std::size_t>(longest > 0 ? longest : NAME_MAX) - ending.size();
    return (target.parent_path() / cutToLength(target.filename().native(), room)).native() + ending;
}

// A name beside the target that is not taken yet is found by trying, as
// mkstemp does; but mkstemp makes a file for its owner alone, where a new
// file is made here as any other, with what the umask leaves of the mode.
int createBeside(const std::filesystem::path& target, mode_t mode, std::string& made)
{
    constexpr int Tries = 100;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const std::string name = besideName(target);
        const int handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle >= 0)
            made = name;
        if (handle >= 0 || errno != EEXIST)
            return handle;
    }
    return -1;
}

// The new file that replaces one takes its owner and group, as far as the
// system lets it: a run with more rights (root, with the user's home) must not
// leave the user a file the user can no longer replace.
void keepOwnerAndPermissions(const struct stat& old, int newFile)
{
    // Where the system refuses, the file becomes the writer's, as any new one.
    [[maybe_unused]] const int refused = ::fchown(newFile, old.st_uid, old.st_gid);
    ::fchmod(newFile, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
}

}  // namespace

bool ReplacementFile::Replaceable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

// As many symlinks in a row as the system itself follows; a relative link
// points from the folder it stands in.
std::string ReplacementFile::FinalTarget(const std::string& path)
{
    constexpr int MaxSymlinks = 40;
    std::filesystem::path target(path);
    std::error_code noSymlink;
    for (int hops = 0; hops < MaxSymlinks; ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, noSymlink);
        if (noSymlink)
            break;
        target = target.parent_path() / next;
    }
    return target.native();
}

ReplacementFile::ReplacementFile(const std::string& path) : target_(FinalTarget(path))
{
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;
    // A file the user has made read-only is kept as it is.
    if (replacing && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        error_ = errno;
        return;
    }
    // Until it has the old file's permissions, the new one is the writer's alone.
    handle_ = createBeside(target_, replacing ? S_IRUSR | S_IWUSR : 0666, made_);
    if (handle_ < 0)
        error_ = errno;
    else if (replacing)
        keepOwnerAndPermissions(old, handle_);
}

ReplacementFile::~ReplacementFile()
{
    if (handle_ >= 0)
        ::close(handle_);
    if (!made_.empty())
        ::unlink(made_.c_str());
}

bool ReplacementFile::Commit()
{
    if (handle_ < 0)
        return false;
    // Written through first, so that a crash leaves one whole file, old or
    // new; a file system that cannot sync says EINVAL.
    if (::fsync(handle_) != 0 && errno != EINVAL)
        error_ = errno;
    if (::close(std::exchange(handle_, -1)) != 0 && !error_)
        error_ = errno;
    if (!error_ && ::rename(made_.c_str(), target_.c_str()) != 0)
        error_ = errno;
    if (!error_)
        made_.clear();
    return !error_;
}

}  // namespace fw
