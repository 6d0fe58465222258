#pragma once

#include "Module1.h"
#include "PushButton.h"
#include "RecordingMessageBoxes.h"
#include "RecordingSpeech.h"
#include "ScriptedShuffle.h"
#include "Seam.h"
#include "SetLetters.h"
#include "Window1.h"
#include "WindowTesting.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// The caller window with a fresh shared state, scripted message boxes, a
// recorded voice and a shuffle that can be scripted.
class CallerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Create();
        setLetters({"B", "I", "N", "G", "O"});
        Module1::SoundFlag = true;
    }

    void TearDown() override
    {
        if (window_)
            closeAndFlush(*window_);
    }

    Window1& window()
    {
        if (!window_)
            window_ = &Window1::Instance();
        return *window_;
    }

    void click(fw::PushButton& button) { QTest::mouseClick(button.NativeWidget(), Qt::LeftButton); }

    // Puts the number wanted at the head of the draw order.
    void callNext(int number)
    {
        auto& order = Module1::NumberSet;
        std::iter_swap(std::find(order.begin(), order.end(), number - 1), order.begin() + (Module1::Plays - 1));
    }

    RecordingMessageBoxes boxes;
    RecordingSpeech speech;
    ScriptedShuffle shuffle{ScriptedShuffle::Order::Reversed};
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam{boxes};
    fw::ScopedSeam<fw::SpeechService> speechSeam{speech};
    fw::ScopedSeam<fw::ShuffleService> shuffleSeam{shuffle};

private:
    Window1* window_ = nullptr;
};
