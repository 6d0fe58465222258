#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fw {

// A file or folder named by its path; the file need not exist.
class FolderItem {
public:
    explicit FolderItem(std::string path);

    const std::string& Path() const { return path_; }
    FolderItem Child(const std::string& name) const;
    bool Exists() const;

    // The first maxLines lines of a text file, without their line endings;
    // nothing when it cannot be read.
    std::optional<std::vector<std::string>> ReadLines(int maxLines) const;
    // Replaces the text file as a whole with these lines, making its folder
    // when missing. The lines go to a new file beside it that takes the old
    // one's place only once complete, so a failure leaves the old file whole.
    // False when the file could not be written.
    bool WriteLines(const std::vector<std::string>& lines) const;

private:
    std::string path_;
};

}  // namespace fw
