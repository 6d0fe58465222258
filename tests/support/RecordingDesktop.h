#pragma once

#include "DesktopService.h"

#include <string>
#include <vector>

// Records the addresses the program asks the desktop to open, and its beeps.
class RecordingDesktop final : public fw::DesktopService {
public:
    void ShowURL(const std::string& address) override { opened.push_back(address); }
    void Beep() override { ++beeps; }

    std::vector<std::string> opened;
    int beeps = 0;
};
