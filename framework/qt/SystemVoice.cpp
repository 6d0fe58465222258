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
    if (!started())
        return;
    const TextAsked asked{++counts_->texts, counts_->restarts, counts_->restartPending};
    post([text, interrupt, asked, counts = counts_](VoiceEngine& voice) {
        if (!superseded(*counts, asked))
            voice.Speak(text, interrupt);
    });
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
    if (!started())
        return;
    // The texts asked before it are dropped as they reach the voice, also
    // where a restart asked earlier makes the engine for this one.
    ++counts_->restarts;
    if (counts_->restartPending.exchange(true))
        return;
    post([counts = counts_](VoiceEngine& voice) {
        voice.Restart();
        counts->restartPending = false;
    });
}

// A restart asked after a text drops it; so does a later text where both
// came while a restart made its engine (Sound Off and On over and over
// during a game): only the call on screen is spoken once the engine is made.
bool SystemVoice::superseded(const Counts& counts, const TextAsked& text)
{
    return counts.restarts != text.restartsBefore || (text.duringRestart && counts.texts != text.number);
}

bool SystemVoice::started()
{
    if (!QCoreApplication::instance())
        return false;
    if (!thread_)
        start();
    return true;
}

void SystemVoice::post(std::function<void(VoiceEngine&)> call)
{
    undone_.push_back(std::chrono::steady_clock::now());
    QMetaObject::invokeMethod(
        voice_,
        [voice = voice_, counts = counts_, call = std::move(call)] {
            call(*voice);
            ++counts->done;
        },
        Qt::QueuedConnection);
}

bool SystemVoice::hung()
{
    if (!thread_)
        return false;
    for (const std::size_t done = counts_->done; doneSeen_ < done; ++doneSeen_)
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
    counts_ = std::make_shared<Counts>();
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
