#pragma once

#include "SpeechQueue.h"

#include <QObject>

#include <string>

class QTextToSpeech;

namespace fw {

// The speech engine with its queue of texts, on the voice's own thread: it
// is made, used and destroyed there only. The engine is Qt TextToSpeech on
// speech-dispatcher where that answers, otherwise the offline flite engine,
// otherwise silence; it is only made for the first text, so a machine whose
// speech set-up is broken costs nothing until sound is really used.
class VoiceEngine final : public QObject {
public:
    VoiceEngine();

    // Speaks at once when the engine is idle, otherwise when its turn comes.
    void Speak(const std::string& text, bool interrupt);

private:
    QTextToSpeech* engine();

    QTextToSpeech* engine_ = nullptr;  // a child, destroyed with this object
    bool engineTried_ = false;
    SpeechQueue queue_;
};

}  // namespace fw
