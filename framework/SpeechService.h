#pragma once

#include <string>

namespace fw {

// Speaks texts with the system voice.
class SpeechService {
public:
    virtual ~SpeechService() = default;
    // With interrupt false a text arriving while another is spoken waits its turn.
    virtual void Speak(const std::string& text, bool interrupt) = 0;
    // Texts waiting their turn are not spoken; the one being spoken ends as usual.
    virtual void DropWaiting() = 0;
    // Starts the voice afresh and gets it ready now, so that the next text
    // is spoken on time: nothing said before is spoken any more, and a voice
    // that failed or hung gets a new start.
    virtual void Restart() = 0;

    static SpeechService& Real();
};

}  // namespace fw
