#include "SpeechQueue.h"

namespace fw {
namespace {

// A call ("N-42. N4,2") lasts about two seconds at the normal rate.
constexpr std::chrono::milliseconds SlowestPerCharacter{200};
constexpr std::chrono::milliseconds Leeway{4000};

}  // namespace

SpeechQueue::SpeechQueue(Engine engine) : engine_(std::move(engine)) {}

void SpeechQueue::Restart()
{
    waiting_.clear();
    speaking_ = false;
    made_ = true;
    hasEngine_ = engine_.make();
}

void SpeechQueue::Speak(const std::string& text, bool interrupt)
{
    if (!made_)
        Restart();
    if (!hasEngine_)
        return;
    if (interrupt) {
        waiting_.clear();
        if (speaking_)
            engine_.stop();
        speaking_ = false;
    }
    waiting_.push_back(text);
    if (!speaking_)
        sayNext();
}

void SpeechQueue::EngineReady()
{
    speaking_ = false;
    sayNext();
}

void SpeechQueue::EngineFailed()
{
    if (!speaking_)
        return;
    speaking_ = false;
    // Texts that waited behind the one given up are calls already
    // superseded, all but the last: an engine that keeps failing slower than
    // texts come must not build up a backlog that is spoken long after.
    while (waiting_.size() > 1)
        waiting_.pop_front();
    hasEngine_ = engine_.make();
    if (!hasEngine_)
        waiting_.clear();
    sayNext();
}

void SpeechQueue::DropWaiting() { waiting_.clear(); }

std::chrono::milliseconds SpeechQueue::TimeAllowed(const std::string& text)
{
    return Leeway + SlowestPerCharacter * static_cast<int>(text.size());
}

void SpeechQueue::sayNext()
{
    if (waiting_.empty())
        return;
    speaking_ = true;
    const std::string text = waiting_.front();
    waiting_.pop_front();
    engine_.say(text);
}

}  // namespace fw
