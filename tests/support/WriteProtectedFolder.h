#pragma once

#include <linux/capability.h>

#include <string>

// A folder in which no file may be made, for the guard's lifetime, while
// the files already in it may still be written: the folder's mode is r-x,
// and where the test runs as root, the capabilities that would let it write
// there anyway are dropped from this thread's effective set (and raised
// again at the end). A program saving a file there must write it in place.
class WriteProtectedFolder {
public:
    explicit WriteProtectedFolder(std::string path);
    ~WriteProtectedFolder();
    WriteProtectedFolder(const WriteProtectedFolder&) = delete;
    WriteProtectedFolder& operator=(const WriteProtectedFolder&) = delete;

private:
    std::string path_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct before_[_LINUX_CAPABILITY_U32S_3]{};
};
