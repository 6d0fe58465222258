#pragma once

#include "SpeechService.h"

#include <QPointer>
#include <QStringList>

class QTextToSpeech;

namespace fw {

// The real voice: Qt TextToSpeech on speech-dispatcher where it answers,
// otherwise the offline flite engine, otherwise silence. Qt's say() cuts off
// the text being spoken, so texts that arrive meanwhile are queued here and
// spoken in turn. The engine is only made on the first text, so a machine
// whose speech set-up is broken costs nothing until sound is really used.
class SystemVoice final : public SpeechService {
public:
    void Speak(const std::string& text, bool interrupt) override;

private:
    QTextToSpeech* engine();
    void speakNext();

    QPointer<QTextToSpeech> engine_;
    bool engineTried_ = false;
    QStringList queue_;
};

}  // namespace fw
