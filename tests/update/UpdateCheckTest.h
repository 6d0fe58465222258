#pragma once

#include "LoopbackNetwork.h"
#include "LoopbackServer.h"
#include "Module1.h"
#include "PrivatePreferences.h"
#include "PushButton.h"
#include "RecordingDesktop.h"
#include "RecordingMessageBoxes.h"
#include "RecordingSpeech.h"
#include "Seam.h"
#include "SingleWindow.h"
#include "VersionedApplication.h"
#include "Window1.h"
#include "WindowTesting.h"
#include "selfTest.h"
#include "updateWindow.h"

#include <QTest>

#include <gtest/gtest.h>

// A running build 1.2.0 with its caller window open, whose update checks
// reach a loopback server through the program's real HTTP client; message
// boxes, the dialog, the browser and the beep are recorded.
class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Create();
        Window1::Instance().Show();
    }

    void TearDown() override
    {
        closeAllAndFlush();
    }

    static bool updateOpen() { return fw::SingleWindow<updateWindow>::Exists(); }
    static bool versionOpen() { return fw::SingleWindow<selfTest>::Exists(); }

    // Shows the version window and presses "Check for Updates".
    void startCheck()
    {
        selfTest::Instance().Show();
        QTest::mouseClick(selfTest::Instance().PushButton1().NativeWidget(), Qt::LeftButton);
    }

    // Until the update window has shown its outcome or gone.
    bool waitForOutcome()
    {
        return QTest::qWaitFor([this] { return !updateOpen() || !boxes.shown.empty() || !boxes.dialogs.empty(); },
                               network.TimeoutMilliseconds() + 10000);
    }

    // Lets the event loop run for a while, for anything late to show.
    static void settle(int milliseconds) { QTest::qWait(milliseconds); }

    PrivatePreferences preferences;
    VersionedApplication app{1, 2, 0};
    RecordingSpeech speech;
    RecordingMessageBoxes boxes;
    RecordingDesktop desktop;
    LoopbackServer server;
    LoopbackNetwork network{server.Port()};
    fw::ScopedSeam<fw::SpeechService> speechSeam{speech};
    fw::ScopedSeam<fw::MessageBoxService> boxesSeam{boxes};
    fw::ScopedSeam<fw::DesktopService> desktopSeam{desktop};
    fw::ScopedSeam<fw::NetworkService> networkSeam{network};
};

// An update file naming this version, with the free flag and description.
inline std::string updateFile(const std::string& version, const std::string& free = "Yes",
                              const std::string& description = "Bug fixes.")
{
    return "<?xml version=\"1.0\"?>\n<Vornalee>\n<CurrentVersion>" + version + "</CurrentVersion>\n<Description>"
         + description + "</Description>\n<Free>" + free + "</Free>\n</Vornalee>\n";
}
