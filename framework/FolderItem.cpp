#include "FolderItem.h"

#include "ReplacementFile.h"

#include <QFile>
#include <QTextStream>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {
namespace {

// Qt reads a file name as UTF-8 and turns any other byte into U+FFFD, which
// names another file; so the file system is reached through the path's own
// bytes here, and Qt only reads and writes the text of a file opened so.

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

// The folder the file is in, with the folders above it, made where missing.
bool makeFolderOf(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

bool writeText(int fd, const std::vector<std::string>& lines)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::DontCloseHandle))
        return false;
    QTextStream out(&file);
    for (const std::string& line : lines)
        out << QString::fromStdString(line) << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.flush();
}

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const
{
    return FolderItem((std::filesystem::path(path_) / name).native());
}

std::string FolderItem::DisplayPath() const { return QString::fromStdString(path_).toStdString(); }

bool FolderItem::Exists() const
{
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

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
    if (!ReplacementFile::Replaceable(path_) || !makeFolderOf(path_))
        return false;
    ReplacementFile file(path_);
    return file.Handle() >= 0 && writeText(file.Handle(), lines) && file.Commit();
}

}  // namespace fw
