#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fw {

// A file or folder named by its path; the file need not exist. The path is
// the file system's bytes as they stand, which need not be UTF-8: a folder
// named in another encoding is still the one the path names.
class FolderItem {
public:
    explicit FolderItem(std::string path);

    const std::string& Path() const { return path_; }
    // The path as text to show a person: UTF-8, each byte that is no part of
    // UTF-8 shown as U+FFFD.
    std::string DisplayPath() const;
    FolderItem Child(const std::string& name) const;
    bool Exists() const;

    // The first maxLines lines of a text file, without their line endings;
    // nothing when it cannot be read or is no regular file (nor a symlink to
    // one): a FIFO, a device, a socket or a folder is never waited on.
    std::optional<std::vector<std::string>> ReadLines(int maxLines) const;
    // Replaces the text file as a whole with these lines, making its folder
    // when missing; a symlink stays, and the file it points to is replaced.
    // The lines go to a new file beside it that takes the old one's place
    // only once complete, so a failure leaves the old file whole. Only a
    // regular file or nothing is replaced: a FIFO, device, socket or folder
    // is left as it is. False when the file could not be written.
    bool WriteLines(const std::vector<std::string>& lines) const;

private:
    std::string path_;
};

}  // namespace fw
