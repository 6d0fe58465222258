#include "FileArrivals.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

FileArrivals::FileArrivals(const std::vector<std::string>& folders) : queue_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    EXPECT_GE(queue_, 0) << std::strerror(errno);
    for (const std::string& folder : folders) {
        const int watch = inotify_add_watch(queue_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
        EXPECT_GE(watch, 0) << folder << ": " << std::strerror(errno);
        folders_[watch] = folder;
    }
}

FileArrivals::~FileArrivals() { ::close(queue_); }

std::vector<std::string> FileArrivals::Take()
{
    std::vector<std::string> arrived;
    alignas(inotify_event) std::array<char, 64 * 1024> events;
    ssize_t length = 0;
    while ((length = ::read(queue_, events.data(), events.size())) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            EXPECT_FALSE(event->mask & IN_Q_OVERFLOW) << "more files arrived than the queue holds";
            if (event->len > 0)
                arrived.push_back(folders_[event->wd] + "/" + event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    EXPECT_TRUE(length < 0 && errno == EAGAIN) << "the arrivals could not be read: " << std::strerror(errno);
    return arrived;
}
