#pragma once

#include "Module1.h"
#include "PrivatePreferences.h"
#include "PushButton.h"
#include "RecordingMessageBoxes.h"
#include "RecordingSpeech.h"
#include "ScriptedShuffle.h"
#include "Seam.h"
#include "SettingsFile.h"
#include "Window1.h"
#include "WindowTesting.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// The caller window made on first use, with a fresh shared state, a private
// preferences folder (so the window opens with the default settings unless a
// test writes its own file), scripted message boxes, a recorded voice and a
// shuffle that reverses the draw order.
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

    // The settings the window reads when it opens.
    void startWith(const SettingsFile::Settings& settings)
    {
        preferences.Write(SettingsFile::FileName, SettingsFile::Lines(settings));
    }

    void click(fw::PushButton& button) { QTest::mouseClick(button.NativeWidget(), Qt::LeftButton); }

    // Puts the number wanted at the head of the draw order.
    void callNext(int number)
    {
        auto& order = Module1::NumberSet;
        std::iter_swap(std::find(order.begin(), order.end(), number - 1), order.begin() + (Module1::Plays - 1));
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
