#pragma once

#include "SpeechService.h"

#include <string>
#include <vector>

// Records the texts the program asks to speak.
class RecordingSpeech final : public fw::SpeechService {
public:
    void Speak(const std::string& text, bool interrupt) override
    {
        spoken.push_back(text);
        interrupts.push_back(interrupt);
    }

    std::vector<std::string> spoken;
    std::vector<bool> interrupts;
};
