#include "WriteProtected.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The capabilities that let root write where the mode forbids it, or
// change the mode back.
constexpr int Overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

}  // namespace

WriteProtected::WriteProtected(std::string path) : path_(std::move(path))
{
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    EXPECT_EQ(syscall(SYS_capget, &header_, before_), 0);
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(before_), std::end(before_), lowered);
    for (const int capability : Overrides)
        lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    struct stat status {};
    EXPECT_EQ(::stat(path_.c_str(), &status), 0);
    mode_ = status.st_mode & 07777;
    EXPECT_EQ(::chmod(path_.c_str(), mode_ & ~(S_IWUSR | S_IWGRP | S_IWOTH)), 0);
    EXPECT_EQ(syscall(SYS_capset, &header_, lowered), 0);
}

WriteProtected::~WriteProtected()
{
    syscall(SYS_capset, &header_, before_);
    ::chmod(path_.c_str(), mode_);
}
