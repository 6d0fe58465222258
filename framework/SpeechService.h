#pragma once

#include <string>

namespace fw {

// Speaks texts with the system voice.
class SpeechService {
public:
    virtual ~SpeechService() = default;
    // With interrupt false a text arriving while another is spoken waits its turn.
    virtual void Speak(const std::string& text, bool interrupt) = 0;

    static SpeechService& Real();
};

}  // namespace fw
