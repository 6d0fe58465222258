#include "SystemVoice.h"

#include "VoiceEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace fw {

SpeechService& SpeechService::Real()
{
    static SystemVoice voice;
    // Also where no event loop ended, the voice ends before the application
    // object, without which its thread's event loop would run on unowned.
    static const bool endsWithTheApplication = [] {
        qAddPostRoutine([] { voice.Stop(); });
        return true;
    }();
    static_cast<void>(endsWithTheApplication);
    return voice;
}

SystemVoice::~SystemVoice() { Stop(); }

void SystemVoice::Speak(const std::string& text, bool interrupt)
{
    if (!QCoreApplication::instance())
        return;
    if (!thread_)
        start();
    QMetaObject::invokeMethod(
        voice_, [voice = voice_, text, interrupt] { voice->Speak(text, interrupt); }, Qt::QueuedConnection);
}

void SystemVoice::start()
{
    thread_ = new QThread;
    voice_ = new VoiceEngine;
    voice_->moveToThread(thread_);
    // The engine goes with its thread, on that thread.
    QObject::connect(thread_, &QThread::finished, voice_, &QObject::deleteLater);
    thread_->start();
    stopAtQuit_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { Stop(); });
}

void SystemVoice::Stop()
{
    if (!thread_)
        return;
    QObject::disconnect(stopAtQuit_);
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(StopWaitMilliseconds)))
        delete thread_;
    thread_ = nullptr;
    voice_ = nullptr;
}

}  // namespace fw
