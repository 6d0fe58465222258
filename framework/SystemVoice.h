#pragma once

#include "SpeechQueue.h"
#include "SpeechService.h"

#include <QPointer>

#include <memory>

class QTextToSpeech;

namespace fw {

// The real voice: Qt TextToSpeech on speech-dispatcher where it answers,
// otherwise the offline flite engine, otherwise silence. Qt's say() cuts off
// the text being spoken, so texts that arrive meanwhile wait their turn. The
// engine is only made for the first text, so a machine whose speech set-up
// is broken costs nothing until sound is really used.
class SystemVoice final : public SpeechService {
public:
    SystemVoice();
    void Speak(const std::string& text, bool interrupt) override;

private:
    QTextToSpeech* engine();

    QPointer<QTextToSpeech> engine_;
    bool engineTried_ = false;
    SpeechQueue queue_;
};

}  // namespace fw
