#pragma once

#include "SpeechService.h"

#include <chrono>
#include <string>
#include <vector>

// Records the texts the program asks to speak and when, and hands them on
// to another voice when given one.
class RecordingSpeech final : public fw::SpeechService {
public:
    using Clock = std::chrono::steady_clock;

    void Speak(const std::string& text, bool interrupt) override
    {
        spoken.push_back(text);
        interrupts.push_back(interrupt);
        times.push_back(Clock::now());
        if (passOn)
            passOn->Speak(text, interrupt);
    }

    std::vector<std::string> spoken;
    std::vector<bool> interrupts;
    std::vector<Clock::time_point> times;
    fw::SpeechService* passOn = nullptr;
};
