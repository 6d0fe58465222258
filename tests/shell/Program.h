#pragma once

#include "App.h"
#include "Module1.h"
#include "PrivatePreferences.h"
#include "RecordingSpeech.h"
#include "Seam.h"

#include <gtest/gtest.h>

#include <optional>

// A run of the real application, with a private preferences folder and a
// recorded voice.
class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Create();
        app.emplace(argc, argv);
    }

    PrivatePreferences preferences;
    RecordingSpeech speech;
    fw::ScopedSeam<fw::SpeechService> seam{speech};
    int argc = 1;
    char name[9] = "vornalee";
    char* argv[2] = {name, nullptr};
    std::optional<App> app;
};
