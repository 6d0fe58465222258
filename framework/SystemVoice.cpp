#include "SystemVoice.h"

#include <QCoreApplication>
#include <QTextToSpeech>

namespace fw {
namespace {

QTextToSpeech* makeEngine(const QString& name)
{
    if (!QTextToSpeech::availableEngines().contains(name))
        return nullptr;
    auto* engine = new QTextToSpeech(name, QCoreApplication::instance());
    if (engine->state() == QTextToSpeech::Error) {
        delete engine;
        return nullptr;
    }
    return engine;
}

}  // namespace

SpeechService& SpeechService::Real()
{
    static SystemVoice voice;
    return voice;
}

QTextToSpeech* SystemVoice::engine()
{
    if (!engineTried_ && QCoreApplication::instance()) {
        engineTried_ = true;
        QTextToSpeech* made = makeEngine(QStringLiteral("speechd"));
        if (!made)
            made = makeEngine(QStringLiteral("flite"));
        engine_ = made;
        if (engine_) {
            QObject::connect(engine_, &QTextToSpeech::stateChanged, engine_,
                             [this](QTextToSpeech::State state) {
                                 if (state == QTextToSpeech::Ready)
                                     speakNext();
                                 else if (state == QTextToSpeech::Error)
                                     queue_.clear();
                             });
        }
    }
    return engine_;
}

void SystemVoice::Speak(const std::string& text, bool interrupt)
{
    QTextToSpeech* voice = engine();
    if (!voice)
        return;
    if (interrupt) {
        queue_.clear();
        voice->stop();
    }
    queue_.append(QString::fromStdString(text));
    if (voice->state() != QTextToSpeech::Speaking)
        speakNext();
}

void SystemVoice::speakNext()
{
    if (queue_.isEmpty() || !engine_)
        return;
    engine_->say(queue_.takeFirst());
}

}  // namespace fw
