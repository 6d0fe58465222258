#pragma once

#include "Module1.h"
#include "PrivatePreferences.h"
#include "RecordingMessageBoxes.h"
#include "RecordingSpeech.h"
#include "ScriptedShuffle.h"
#include "Seam.h"
#include "Window1.h"
#include "WindowTesting.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

// The caller window made on first use, with a fresh shared state, a private
// preferences folder, scripted message boxes, a recorded voice and a shuffle
// that reverses the draw order.
class CallerWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Module1::Create(); }

    void TearDown() override { closeWindow(); }

    Window1& window()
    {
        if (!window_)
            window_ = &Window1::Instance();
        return *window_;
    }

    void closeWindow()
    {
        if (window_)
            closeAndFlush(*window_);
        window_ = nullptr;
    }

    // Closes the window inside a running event loop, as a user would; the
    // loop's exit code, or 99 when nothing ended the loop.
    int closeWindowInEventLoop()
    {
        Window1& closing = window();
        window_ = nullptr;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QTimer::singleShot(0, [&closing] { closing.Close(); });
        const int code = QApplication::exec();
        QCoreApplication::processEvents();
        return code;
    }

    PrivatePreferences preferences;
    RecordingMessageBoxes boxes;
    RecordingSpeech speech;
    ScriptedShuffle shuffle{ScriptedShuffle::Order::Reversed};
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam{boxes};
    fw::ScopedSeam<fw::SpeechService> speechSeam{speech};
    fw::ScopedSeam<fw::ShuffleService> shuffleSeam{shuffle};

private:
    Window1* window_ = nullptr;
};
