#include "SystemVoice.h"

#include "VoiceEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace fw {

SpeechService& SpeechService::Real()
{
    static SystemVoice voice;
    // The voice ends with the application object also where no event loop
    // ended: its thread's event loop must not outlive the application.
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
    post([text, interrupt](VoiceEngine& voice) { voice.Speak(text, interrupt); });
}

void SystemVoice::DropWaiting()
{
    if (thread_)
        post([](VoiceEngine& voice) { voice.DropWaiting(); });
}

void SystemVoice::Restart()
{
    post([](VoiceEngine& voice) { voice.Restart(); });
}

void SystemVoice::post(std::function<void(VoiceEngine&)> call)
{
    if (!QCoreApplication::instance())
        return;
    if (!thread_)
        start();
    QMetaObject::invokeMethod(
        voice_, [voice = voice_, call = std::move(call)] { call(*voice); }, Qt::QueuedConnection);
}

void SystemVoice::start()
{
    thread_ = std::make_unique<QThread>();
    voice_ = new VoiceEngine;
    voice_->moveToThread(thread_.get());
    // The engine goes with its thread, on that thread.
    QObject::connect(thread_.get(), &QThread::finished, voice_, &QObject::deleteLater);
    thread_->start();
    stopAtQuit_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { Stop(); });
}

void SystemVoice::Stop()
{
    if (!thread_)
        return;
    QObject::disconnect(stopAtQuit_);
    thread_->quit();
    if (!thread_->wait(QDeadlineTimer(StopWaitMilliseconds))) {
        // Hung in its engine: it ends with the process, and says nothing
        // more should it come free.
        voice_->Abandon();
        static_cast<void>(thread_.release());
    }
    thread_.reset();
    voice_ = nullptr;
}

}  // namespace fw
