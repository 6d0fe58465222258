#pragma once

#include <linux/capability.h>
#include <sys/types.h>

#include <string>

// A file or folder that may not be written, for the guard's lifetime: its
// mode loses every write permission, and where the test runs as root, the
// capabilities that would let it write there anyway are dropped from this
// thread's effective set (and raised again at the end, with the mode as it
// was). No file may be made in a folder so guarded, while the files already
// in it may still be written: a program saving a file there must write it
// in place.
class WriteProtected {
public:
    explicit WriteProtected(std::string path);
    ~WriteProtected();
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;

private:
    std::string path_;
    mode_t mode_ = 0;
    __user_cap_header_struct header_{};
    __user_cap_data_struct before_[_LINUX_CAPABILITY_U32S_3]{};
};
