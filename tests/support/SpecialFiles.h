#pragma once

#include <memory>
#include <ostream>
#include <cstddef>
#include <string>

// What stands at a path, following symlinks (a missing target is Missing).
enum class FileKind { Missing, Regular, Folder, Fifo, Socket, CharacterDevice, Other };

FileKind kindAt(const std::string& path);
void PrintTo(FileKind kind, std::ostream* out);
bool isSymlink(const std::string& path);

// Makes what the kind names at the path, or at TargetOf(path) with a
// symlink to it at the path; a regular file holds the text given. A
// character device is one like the null device, but in the test's own
// folder, so that a test never points the program at a real system device.
// False where the system refuses (a device needs root).
bool makeFileOfKind(FileKind kind, bool viaSymlink, const std::string& path, const std::string& text);
std::string TargetOf(const std::string& path);

// A row of tests over what may stand at a file's path.
struct PathKind {
    const char* name;
    FileKind kind;
    bool viaSymlink;
    bool needsRoot() const { return kind == FileKind::CharacterDevice; }
    // Read and replaced like a regular file.
    bool usable() const { return kind == FileKind::Regular; }
};

void PrintTo(const PathKind& row, std::ostream* out);

// A file name as long as a folder takes, or nearly: no name can be made
// for a file beside it by adding to its own.
struct LongName {
    const char* name;
    // Taken as often as the name's length allows, before the ending.
    std::string letter;
    std::size_t bytesShortOfTheLongest;
};

// Five bytes short of the longest, the longest, and one byte short of it in
// letters of two bytes each.
extern const LongName LongNames[3];

// The long name for a file in the folder, with the ending given.
std::string longNameIn(const std::string& folder, const LongName& longName, const std::string& ending = "");

// Ends the process with a message when it has not been disarmed, by going
// out of scope, within the time given: a test that would block for ever
// fails at once instead.
class HangGuard {
public:
    HangGuard(const std::string& what, int seconds);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};
