#include "VoiceEngine.h"

#include <QTextToSpeech>

namespace fw {
namespace {

QTextToSpeech* makeEngine(const QString& name, QObject* owner)
{
    if (!QTextToSpeech::availableEngines().contains(name))
        return nullptr;
    auto* engine = new QTextToSpeech(name, owner);
    if (engine->state() == QTextToSpeech::Error) {
        delete engine;
        return nullptr;
    }
    return engine;
}

}  // namespace

VoiceEngine::VoiceEngine()
    : queue_([this](const std::string& text) { engine_->say(QString::fromStdString(text)); },
             [this] { engine_->stop(); })
{
}

QTextToSpeech* VoiceEngine::engine()
{
    if (engineTried_)
        return engine_;
    engineTried_ = true;
    engine_ = makeEngine(QStringLiteral("speechd"), this);
    if (!engine_)
        engine_ = makeEngine(QStringLiteral("flite"), this);
    if (engine_) {
        QObject::connect(engine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready)
                queue_.EngineReady();
            else if (state == QTextToSpeech::Error)
                queue_.EngineFailed();
        });
    }
    return engine_;
}

void VoiceEngine::Speak(const std::string& text, bool interrupt)
{
    if (engine())
        queue_.Speak(text, interrupt);
}

}  // namespace fw
