#include "UpdateCheckTest.h"

#include "Label.h"
#include "PushButton.h"
#include "SmallWindowTesting.h"

#include <QWidget>

#include <vector>

namespace {

using VersionWindow = UpdateCheckTest;

// The version window of a build whose version is longer than the design's
// text "1.2.0".
class VersionText : public ::testing::Test {
protected:
    void TearDown() override { closeAllAndFlush(); }

    VersionedApplication app{12, 10, 103};
};

TEST_F(VersionText, ShowsTheRunningLongVersionReadOnceWhenItIsMade)
{
    expectShownWhenMade(&selfTest::Label2, "12.10.103");
}

TEST_F(VersionText, StandsApartFromItsCaptionInsideTheWindowsMargins)
{
    selfTest& window = selfTest::Instance();
    expectWholeTextShown(window.Label2());
    expectApart(window.Label1(), window.Label2());
}

TEST_F(VersionWindow, ReturnPressesCheckForUpdates)
{
    server.StaySilent();
    selfTest& window = selfTest::Instance();
    window.Show();
    EXPECT_TRUE(window.PushButton1().Default());
    QTest::keyClick(window.NativeWindow(), Qt::Key_Return);
    EXPECT_TRUE(updateOpen());
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 5000));
}

TEST_F(VersionWindow, IsASmallFixedWindowWithACloseBoxOnly)
{
    selfTest& window = selfTest::Instance();
    EXPECT_EQ(window.Title(), "Self Test");
    expectFixedSize(window, 212, 102, false);
    EXPECT_EQ(window.NativeWindow()->windowModality(), Qt::NonModal);
    EXPECT_EQ(window.Label1().Text(), "Version:");
    EXPECT_EQ(window.PushButton1().Caption(), "Check for Updates");
    EXPECT_EQ(window.PushButton1().Left(), 28);
    EXPECT_EQ(window.PushButton1().Top(), 61);
    EXPECT_EQ(window.PushButton1().Width(), 157);
    EXPECT_TRUE(window.Label2().Bold());
    // The running version fits the design's room for it.
    EXPECT_EQ((std::vector<int>{window.Label2().Left(), window.Label2().Top(), window.Label2().Width()}),
              (std::vector<int>{124, 20, 41}));
}

}  // namespace
