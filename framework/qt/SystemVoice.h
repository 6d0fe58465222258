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

    // Of the texts that come while a restart makes its engine, only the last
    // is spoken.
    void Speak(const std::string& text, bool interrupt) override;
    void DropWaiting() override;
    // A new engine, made at once on the voice's thread; a voice hung in its
    // engine is left behind for a new one on a thread of its own. A restart
    // still to make its engine serves for this one too, so that a run of
    // restarts costs one engine.
    void Restart() override;
    // Ends the voice's thread, waiting for it a moment at the most; a voice
    // that hangs is left behind to end with the process. The next text
    // starts the voice afresh.
    void Stop();

private:
    // Shared with the voice on thread_: how many things it has done, counted
    // there, and what has been asked of it, counted here.
    struct Counts {
        std::atomic<std::size_t> done = 0;
        std::atomic<std::size_t> restarts = 0;
        std::atomic<std::size_t> texts = 0;
        std::atomic<bool> restartPending = false;  // until its engine is made
    };
    // Where a text stood among what was asked.
    struct TextAsked {
        std::size_t number;
        std::size_t restartsBefore;
        bool duringRestart;
    };

    static bool superseded(const Counts& counts, const TextAsked& text);
    bool started();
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
    std::shared_ptr<Counts> counts_;
    std::size_t doneSeen_ = 0;
};

}  // namespace fw
