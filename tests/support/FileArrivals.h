#pragma once

#include <map>
#include <string>
#include <vector>

// The files that arrive in some folders, for as long as it lives: made
// there, or moved there to take an earlier file's place. The kernel queues
// them in the order they arrive, whichever process puts them there, so the
// order shows which of two files came first even where no event loop turned
// in between.
class FileArrivals {
public:
    explicit FileArrivals(const std::vector<std::string>& folders);
    ~FileArrivals();
    FileArrivals(const FileArrivals&) = delete;
    FileArrivals& operator=(const FileArrivals&) = delete;

    // The paths of the files arrived since the last call, or since the
    // watch began, oldest first.
    std::vector<std::string> Take();

private:
    int queue_;
    std::map<int, std::string> folders_;  // by watch descriptor
};
