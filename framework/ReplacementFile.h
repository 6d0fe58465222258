#pragma once

#include <string>

namespace fw {

// A new file made beside the one at a path, to take its place only once it
// is complete, so that a failure leaves the old file whole. A symlink at the
// path stays: the file it points to is the one replaced. The new file keeps
// the old one's permissions, owner and group as far as the system lets it;
// its name is the old one's with a random ending, cut short where the folder
// takes no name that long. The path is taken byte for byte, as the file
// system names the file.
class ReplacementFile {
public:
    // Whether a new file may take the place of what stands at the path:
    // nothing, or a regular file, also at the end of symlinks. A FIFO, a
    // device, a socket or a folder is never replaced.
    static bool Replaceable(const std::string& path);
    // The file a replacement at the path replaces: where the chain of
    // symlinks at the path ends; the path itself when it is no symlink.
    static std::string FinalTarget(const std::string& path);

    // For a path that is Replaceable.
    explicit ReplacementFile(const std::string& path);
    // Removes the new file unless it took the old one's place.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The new file, open for writing; -1 when it could not be made, or when
    // the file to replace may not be written.
    int Handle() const { return handle_; }
    // Puts the new file, written through to the disk, in the old one's place.
    bool Commit();
    // The errno of why the new file could not be made or put in place; 0
    // where nothing failed.
    int Error() const { return error_; }

private:
    std::string target_;
    std::string made_;
    int handle_ = -1;
    int error_ = 0;
};

}  // namespace fw
