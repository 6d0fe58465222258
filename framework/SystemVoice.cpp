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

SystemVoice::SystemVoice()
    : queue_([this](const std::string& text) { engine_->say(QString::fromStdString(text)); },
             [this] { engine_->stop(); })
{
}

QTextToSpeech* SystemVoice::engine()
{
    if (engineTried_ || !QCoreApplication::instance())
        return engine_;
    engineTried_ = true;
    QTextToSpeech* made = makeEngine(QStringLiteral("speechd"));
    if (!made)
        made = makeEngine(QStringLiteral("flite"));
    engine_ = made;
    if (engine_) {
        QObject::connect(engine_, &QTextToSpeech::stateChanged, engine_, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready)
                queue_.EngineReady();
            else if (state == QTextToSpeech::Error)
                queue_.EngineFailed();
        });
    }
    return engine_;
}

void SystemVoice::Speak(const std::string& text, bool interrupt)
{
    if (engine())
        queue_.Speak(text, interrupt);
}

}  // namespace fw
