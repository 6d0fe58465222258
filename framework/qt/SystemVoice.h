#pragma once

#include "SpeechService.h"

#include <QMetaObject>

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

    SystemVoice() = default;
    ~SystemVoice() override;
    SystemVoice(const SystemVoice&) = delete;
    SystemVoice& operator=(const SystemVoice&) = delete;

    void Speak(const std::string& text, bool interrupt) override;
    void DropWaiting() override;
    // A new engine, made at once on the voice's thread.
    void Restart() override;
    // Ends the voice's thread, waiting for it a moment at the most; a voice
    // that hangs is left behind to end with the process. The next text
    // starts the voice afresh.
    void Stop();

private:
    void start();
    void post(std::function<void(VoiceEngine&)> call);

    std::unique_ptr<QThread> thread_;
    VoiceEngine* voice_ = nullptr;  // lives on thread_
    QMetaObject::Connection stopAtQuit_;
};

}  // namespace fw
