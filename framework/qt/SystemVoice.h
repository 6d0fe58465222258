#pragma once

#include "SpeechService.h"

#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

class QThread;

namespace fw {

class VoiceEngine;

// The real voice. Its engine runs on a thread of its own with its own event
// loop, fed the texts one by one: a speech set-up that hangs (a
// speech-dispatcher that takes the connection and never answers) then costs
// the voice, never the window, whether it hangs at the engine's making, at
// a text or at its end.
class SystemVoice final : public SpeechService {
public:
    // How long the end of the program waits for the voice at the most.
    static constexpr int StopWaitMilliseconds = 500;
    // How long the voice may take over one thing asked of it before a
    // restart counts it hung; making the engine takes about two seconds.
    static constexpr std::chrono::milliseconds HungAfter{5000};

    explicit SystemVoice(std::chrono::milliseconds hungAfter = HungAfter) : hungAfter_(hungAfter) {}
    ~SystemVoice() override;
    SystemVoice(const SystemVoice&) = delete;
    SystemVoice& operator=(const SystemVoice&) = delete;

    void Speak(const std::string& text, bool interrupt) override;
    void DropWaiting() override;
    // A new engine, made at once on the voice's thread; a voice hung in its
    // engine is left behind for a new one on a thread of its own.
    void Restart() override;
    // Ends the voice's thread, waiting for it a moment at the most; a voice
    // that hangs is left behind to end with the process. The next text
    // starts the voice afresh.
    void Stop();

private:
    void start();
    void post(std::function<void(VoiceEngine&)> call);
    bool hung();
    void abandon();

    std::chrono::milliseconds hungAfter_;
    std::unique_ptr<QThread> thread_;
    VoiceEngine* voice_ = nullptr;  // lives on thread_
    QMetaObject::Connection stopAtQuit_;
    // When each thing asked of the voice that it has not yet done was asked.
    std::deque<std::chrono::steady_clock::time_point> undone_;
    // How many things asked the voice on thread_ has done, counted there.
    std::shared_ptr<std::atomic<std::size_t>> done_;
    std::size_t doneSeen_ = 0;
};

}  // namespace fw
