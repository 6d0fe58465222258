#pragma once

#include "SpeechService.h"

#include <chrono>
#include <string>
#include <vector>

// Records the texts the program asks to speak and when, and what else it
// asks of the voice, and hands it all on to another voice when given one.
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

    void DropWaiting() override
    {
        droppedAfter.push_back(spoken.size());
        if (passOn)
            passOn->DropWaiting();
    }

    void Restart() override
    {
        restartedAfter.push_back(spoken.size());
        if (passOn)
            passOn->Restart();
    }

    std::vector<std::string> spoken;
    std::vector<bool> interrupts;
    std::vector<Clock::time_point> times;
    // How many texts had been spoken at each drop and at each restart.
    std::vector<std::size_t> droppedAfter;
    std::vector<std::size_t> restartedAfter;
    fw::SpeechService* passOn = nullptr;
};
