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
    if (hung())
        abandon();
    post([](VoiceEngine& voice) { voice.Restart(); });
}

void SystemVoice::post(std::function<void(VoiceEngine&)> call)
{
    if (!QCoreApplication::instance())
        return;
    if (!thread_)
        start();
    undone_.push_back(std::chrono::steady_clock::now());
    QMetaObject::invokeMethod(
        voice_,
        [voice = voice_, done = done_, call = std::move(call)] {
            call(*voice);
            ++*done;
        },
        Qt::QueuedConnection);
}

bool SystemVoice::hung()
{
    if (!thread_)
        return false;
    for (const std::size_t done = *done_; doneSeen_ < done; ++doneSeen_)
        undone_.pop_front();
    return !undone_.empty() && std::chrono::steady_clock::now() - undone_.front() > hungAfter_;
}

void SystemVoice::abandon()
{
    QObject::disconnect(stopAtQuit_);
    voice_->Abandon();
    QThread* thread = thread_.release();
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->quit();
    voice_ = nullptr;
}

void SystemVoice::start()
{
    thread_ = std::make_unique<QThread>();
    voice_ = new VoiceEngine;
    undone_.clear();
    done_ = std::make_shared<std::atomic<std::size_t>>(0);
    doneSeen_ = 0;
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
    thread_->quit();
    if (!thread_->wait(QDeadlineTimer(StopWaitMilliseconds))) {
        abandon();  // hung in its engine: it ends with the process
        return;
    }
    QObject::disconnect(stopAtQuit_);
    thread_.reset();
    voice_ = nullptr;
}

}  // namespace fw
