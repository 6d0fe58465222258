#include "FolderItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Opens a regular file for reading, following symlinks; anything else (a
// FIFO, a device, a socket, a folder) is not opened in a way that could
// block, and gives -1.
int openRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Nothing stands at the path, or a regular file (also at the end of a
// symlink): only those may be replaced by a new file.
bool replaceable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

// The new file that replaces one takes its owner and group, as far as the
// system lets it: a run with more rights (root, with the user's home) must not
// leave the user a file the user can no longer replace.
void keepOwner(const std::string& path, int newFile)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0)
        return;
    // Where the system refuses, the file becomes the writer's, as any new one.
    [[maybe_unused]] const int refused = ::fchown(newFile, old.st_uid, old.st_gid);
}

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const
{
    return FolderItem(QDir(q(path_)).filePath(q(name)).toStdString());
}

bool FolderItem::Exists() const { return QFileInfo::exists(q(path_)); }

std::optional<std::vector<std::string>> FolderItem::ReadLines(int maxLines) const
{
    const int fd = openRegularFile(path_);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    QTextStream in(&file);
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < maxLines && !in.atEnd())
        lines.push_back(in.readLine().toStdString());
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return lines;
}

bool FolderItem::WriteLines(const std::vector<std::string>& lines) const
{
    const QFileInfo target(q(path_));
    if (!replaceable(path_) || !QDir().mkpath(target.absolutePath()))
        return false;
    QSaveFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    keepOwner(path_, file.handle());
    QTextStream out(&file);
    for (const std::string& line : lines)
        out << q(line) << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

}  // namespace fw
