#pragma once

#include "SpeechQueue.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <string>

class QTextToSpeech;

namespace fw {

// The speech engine with its queue of texts, on the voice's own thread: it
// is made, used and destroyed there only. The engine is Qt TextToSpeech on
// speech-dispatcher where that answers, otherwise the offline flite engine,
// otherwise silence. A text the engine fails at, or does not finish in its
// time, is given up and the engine made anew.
class VoiceEngine final : public QObject {
public:
    VoiceEngine();

    // Speaks at once when the engine is idle, otherwise when its turn comes.
    void Speak(const std::string& text, bool interrupt);
    // Texts that have not started are not spoken.
    void DropWaiting();
    // Drops every text and makes the engine anew now, so that the next text
    // need not wait for it.
    void Restart();
    // For another thread, when this one is left behind hung in its engine:
    // should it come free, it makes no engine and says nothing more, so that
    // it never speaks beside the voice that follows it (the offline engine
    // cannot run on two threads at once).
    void Abandon() { abandoned_ = true; }

private:
    bool makeEngine();
    void say(const std::string& text);
    void changeState(int generation, int state);

    QTextToSpeech* engine_ = nullptr;  // a child, destroyed with this object
    int generation_ = 0;               // of engine_, so that a former engine's reports are known
    QTimer deadline_;                  // for the text being spoken
    std::atomic<bool> abandoned_ = false;
    SpeechQueue queue_;
};

}  // namespace fw
