#pragma once

#include <deque>
#include <functional>
#include <string>

namespace fw {

// Speaks texts one after another on an engine that can only speak one at a
// time and cuts off the text in progress when given another.
class SpeechQueue {
public:
    SpeechQueue(std::function<void(const std::string&)> say, std::function<void()> stop);

    // Speaks at once when the engine is idle, otherwise waits its turn; with
    // interrupt, cuts off what is spoken and drops what waits.
    void Speak(const std::string& text, bool interrupt);
    // The engine finished a text.
    void EngineReady();
    // The engine failed: nothing that waits will be spoken.
    void EngineFailed();

    std::size_t Waiting() const { return waiting_.size(); }

private:
    void sayNext();

    std::function<void(const std::string&)> say_;
    std::function<void()> stop_;
    std::deque<std::string> waiting_;
    bool speaking_ = false;
};

}  // namespace fw
