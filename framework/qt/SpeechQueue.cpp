#include "SpeechQueue.h"

namespace fw {

SpeechQueue::SpeechQueue(std::function<void(const std::string&)> say, std::function<void()> stop)
    : say_(std::move(say)), stop_(std::move(stop))
{
}

void SpeechQueue::Speak(const std::string& text, bool interrupt)
{
    if (interrupt) {
        waiting_.clear();
        if (speaking_)
            stop_();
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
    speaking_ = false;
    waiting_.clear();
}

void SpeechQueue::sayNext()
{
    if (waiting_.empty())
        return;
    speaking_ = true;
    const std::string text = waiting_.front();
    waiting_.pop_front();
    say_(text);
}

}  // namespace fw
