#include "VoiceEngine.h"

#include <QTextToSpeech>

#include <algorithm>

namespace fw {
namespace {

// Whether the voice the engine took at its making speaks the language the
// program's locale names; a locale that names none (C, POSIX) is spoken by
// no voice, not even one listed under a language Qt does not know.
bool speaksTheLocalesLanguage(const QTextToSpeech& engine)
{
    const QLocale::Language language = QLocale().language();
    const QVoice voice = engine.voice();
    return language != QLocale::C && !voice.name().isEmpty() && voice.locale().language() == language;
}

// When made, the engine sets a voice of its own choosing for the program's
// locale over the one the user set for speech-dispatcher (Qt 6.4 has no way
// to leave that one be). Where it found none of the locale's language (the
// daemon has no voice for it, or the locale names no language), an English
// one is taken instead: the calls are English. Whether one was.
bool preferEnglishWhereTheLocalesLanguageIsNotSpoken(QTextToSpeech& engine)
{
    if (speaksTheLocalesLanguage(engine))
        return false;
    const QList<QLocale> locales = engine.availableLocales();
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const auto english = locales.contains(american)
                             ? locales.cbegin() + locales.indexOf(american)
                             : std::find_if(locales.cbegin(), locales.cend(), [](const QLocale& locale) {
                                   return locale.language() == QLocale::English;
                               });
    if (english == locales.cend())
        return false;
    engine.setLocale(*english);
    return engine.locale() == *english;
}

// The English voice is chosen before the engine is judged: with no voice
// for the locale's language, speech-dispatcher's engine is left in its
// error state at its making, connected all the same, and given an English
// voice it speaks.
QTextToSpeech* newEngine(const QString& name, QObject* owner)
{
    if (!QTextToSpeech::availableEngines().contains(name))
        return nullptr;
    auto* engine = new QTextToSpeech(name, owner);
    const bool givenEnglish = preferEnglishWhereTheLocalesLanguageIsNotSpoken(*engine);
    if (engine->state() == QTextToSpeech::Error && !givenEnglish) {
        delete engine;
        return nullptr;
    }
    return engine;
}

}  // namespace

VoiceEngine::VoiceEngine()
    : deadline_(this),
      queue_({[this] { return makeEngine(); }, [this](const std::string& text) { say(text); },
              [this] { engine_->stop(); }})
{
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this, [this] { queue_.EngineFailed(); });
}

void VoiceEngine::Speak(const std::string& text, bool interrupt) { queue_.Speak(text, interrupt); }

void VoiceEngine::DropWaiting() { queue_.DropWaiting(); }

void VoiceEngine::Restart() { queue_.Restart(); }

bool VoiceEngine::makeEngine()
{
    deadline_.stop();
    delete engine_;
    ++generation_;
    engine_ = newEngine(QStringLiteral("speechd"), this);
    if (!engine_ && !abandoned_)
        engine_ = newEngine(QStringLiteral("flite"), this);
    if (!engine_ || abandoned_)
        return false;
    // Queued, so that a report made inside say() never replaces the engine
    // under it.
    QObject::connect(
        engine_, &QTextToSpeech::stateChanged, this,
        [this, generation = generation_](QTextToSpeech::State state) { changeState(generation, state); },
        Qt::QueuedConnection);
    return true;
}

void VoiceEngine::say(const std::string& text)
{
    if (abandoned_)
        return;
    deadline_.start(SpeechQueue::TimeAllowed(text));
    engine_->say(QString::fromStdString(text));
}

void VoiceEngine::changeState(int generation, int state)
{
    if (generation != generation_)
        return;
    if (state == QTextToSpeech::Ready) {
        deadline_.stop();
        queue_.EngineReady();
    } else if (state == QTextToSpeech::Error) {
        queue_.EngineFailed();
    }
}

}  // namespace fw
