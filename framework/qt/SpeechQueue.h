#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>

namespace fw {

// Speaks texts one after another on an engine that can only speak one at a
// time and cuts off the text in progress when given another. An engine that
// fails at a text, or never reports the end of one, costs that text only:
// the engine is made anew and the next text goes on.
class SpeechQueue {
public:
    struct Engine {
        // Makes the engine anew, in place of the one before; false when
        // there is none to be had.
        std::function<bool()> make;
        std::function<void(const std::string&)> say;
        std::function<void()> stop;
    };

    explicit SpeechQueue(Engine engine);

    // Drops whatever waits or is being spoken and makes the engine anew.
    void Restart();
    // Speaks at once when the engine is idle, otherwise waits its turn; with
    // interrupt, cuts off what is spoken and drops what waits. The first
    // text makes the engine where no restart did.
    void Speak(const std::string& text, bool interrupt);
    // The engine finished a text.
    void EngineReady();
    // The engine failed at the text it was given, or has kept it past its
    // time (see TimeAllowed): that text is given up, and of those waiting
    // only the last is kept, for the new engine.
    void EngineFailed();
    // Texts that have not started are not spoken; the one being spoken ends
    // as usual.
    void DropWaiting();

    std::size_t Waiting() const { return waiting_.size(); }

    // How long an engine may take over a text before it counts as stuck: a
    // few seconds more than the text takes at the slowest rate.
    static std::chrono::milliseconds TimeAllowed(const std::string& text);

private:
    void sayNext();

    Engine engine_;
    std::deque<std::string> waiting_;
    bool made_ = false;
    bool hasEngine_ = false;
    bool speaking_ = false;
};

}  // namespace fw
