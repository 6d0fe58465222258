#include "UpdateCheckTest.h"

#include "FailingServers.h"
#include "HTTPSocket.h"
#include "Label.h"
#include "Maker.h"
#include "PressRoutes.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "RealDialogBox.h"
#include "SmallWindowTesting.h"
#include "UpdateFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

enum class Outcome { Current, NewVersion, Closed };

// What a busy machine may add to a time-out before the error shows.
constexpr int LatenessAllowed = 4000;

// The focus comes at once; a busy machine may take a while to deliver it.
bool callerWindowGetsTheFocus()
{
    return QTest::qWaitFor([] { return QApplication::activeWindow() == Window1::Instance().NativeWindow(); }, 5000);
}

struct PageCase {
    const char* what;
    int status;
    std::string body;
    Outcome outcome;
    std::string offered = "";
    bool free = false;
    std::string explanation = "";
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.what; }

// What the update window showed while its outcome was up.
struct Seen {
    bool updateOpen = false;
    bool versionOpen = false;
    bool barVisible = true;
    std::string label;
};

class Pages : public UpdateCheckTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        UpdateCheckTest::SetUp();
        boxes.whileShown = [this] {
            seen.updateOpen = updateOpen();
            seen.versionOpen = versionOpen();
            if (seen.updateOpen) {
                seen.barVisible = updateWindow::Instance().ProgressBar1().Visible();
                seen.label = updateWindow::Instance().Label1().Text();
            }
        };
    }

    // The message came while both windows were open; then both closed.
    void expectCurrent()
    {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "You are using the current version. No update is available.");
        EXPECT_EQ(boxes.shown[0].flags, 0);
        EXPECT_TRUE(boxes.dialogs.empty());
        EXPECT_TRUE(seen.updateOpen && seen.versionOpen) << "the message comes before either window closes";
        EXPECT_EQ(seen.label, "This version is current.");
        EXPECT_FALSE(seen.barVisible);
        EXPECT_FALSE(updateOpen());
        EXPECT_FALSE(versionOpen());
    }

    // The dialog offered the version; its cancel button, the recorded
    // answer, closed the update window alone.
    void expectNewVersion(const PageCase& page)
    {
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_EQ(boxes.dialogs.size(), 1u);
        const fw::MessageDialog& dialog = boxes.dialogs[0];
        EXPECT_EQ(dialog.Title, "New version available!");
        EXPECT_TRUE(dialog.Message.starts_with("Version " + page.offered
                                               + " is now available. (You are using version 1.2.0.) "))
            << dialog.Message;
        EXPECT_EQ(dialog.Message, UpdateFile::NewVersionMessage(page.offered, "1.2.0", page.free));
        EXPECT_EQ(dialog.Explanation, page.explanation);
        EXPECT_EQ(dialog.Icon, 3);
        const std::pair<fw::MessageDialogButton, std::string> buttons[] = {
            {dialog.ActionButton, "OK"}, {dialog.CancelButton, "Cancel"}, {dialog.AlternateActionButton, "Go to Website"}};
        for (const auto& [button, caption] : buttons) {
            EXPECT_TRUE(button.Visible) << caption;
            EXPECT_EQ(button.Caption, caption);
        }
        EXPECT_TRUE(seen.updateOpen);
        EXPECT_EQ(seen.label, "Checking for update...");
        EXPECT_FALSE(seen.barVisible);
        EXPECT_FALSE(updateOpen());
        EXPECT_TRUE(versionOpen());
    }

    void expectClosedQuietly()
    {
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(boxes.dialogs.empty());
        EXPECT_FALSE(updateOpen());
        EXPECT_TRUE(versionOpen());
    }

    Seen seen;
};

TEST_P(Pages, EndInTheirOutcomeWithTheRightWindowsOpen)
{
    const PageCase& page = GetParam();
    server.Answer(page.status, page.body);
    startCheck();
    ASSERT_TRUE(waitForOutcome());
    settle(50);
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_EQ(server.requests, std::vector<std::string>{"GET /Updates/vornalee.xml HTTP/1.1"});
    switch (page.outcome) {
    case Outcome::Current: expectCurrent(); break;
    case Outcome::NewVersion: expectNewVersion(page); break;
    case Outcome::Closed: expectClosedQuietly(); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    UpdateCheck, Pages,
    ::testing::Values(
        PageCase{"SameVersion", 200, updateFile("1.2.0"), Outcome::Current},
        PageCase{"FieldsWithLeadingZeros", 200, updateFile("1.02.00"), Outcome::Current},
        PageCase{"MissingThirdField", 200, updateFile("1.2"), Outcome::Current},
        PageCase{"FourthFieldIgnored", 200, updateFile("1.2.0.9"), Outcome::Current},
        PageCase{"OlderVersionFree", 200, updateFile("1.1.9", "Yes"), Outcome::NewVersion, "1.1.9", true,
                 "Bug fixes."},
        PageCase{"NewerVersionPaid", 200, updateFile("1.3.0", "No"), Outcome::NewVersion, "1.3.0", false,
                 "Bug fixes."},
        PageCase{"EmptyFreeIsPaid", 200, updateFile("1.3.0", ""), Outcome::NewVersion, "1.3.0", false, "Bug fixes."},
        PageCase{"MissingFreeIsPaid", 200, "<Description>x</Description><CurrentVersion>2.0.0</CurrentVersion>",
                 Outcome::NewVersion, "2.0.0", false, "x"},
        PageCase{"FirstOfTwoVersionsCounts", 200,
                 "<CurrentVersion>1.3.0</CurrentVersion><CurrentVersion>1.2.0</CurrentVersion><Free>Yes</Free>",
                 Outcome::NewVersion, "1.3.0", true},
        PageCase{"BlanksBesideTagsStay", 200, updateFile("1.3.0 ", " Yes", "\n  Faster calls.\n  Two new patterns.\n"),
                 Outcome::NewVersion, "1.3.0 ", false, "\n  Faster calls.\n  Two new patterns.\n"},
        PageCase{"OtherSuccessStatus", 203, updateFile("1.3.0"), Outcome::NewVersion, "1.3.0", true, "Bug fixes."},
        PageCase{"EmptyBodyClosesQuietly", 200, "", Outcome::Closed}),
    [](const auto& info) { return std::string(info.param.what); });

struct PressCase {
    const char* what;
    fw::MessageDialogButton fw::MessageDialog::*button;
    std::vector<std::string> opened;
    bool updateStaysOpen;
};

void PrintTo(const PressCase& press, std::ostream* out) { *out << press.what; }

class DialogButtons : public UpdateCheckTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DialogButtons, OpenTheirAddressAndCloseOnlyTheUpdateWindowUnlessItIsTheWebSite)
{
    server.Answer(200, updateFile("1.3.0"));
    boxes.Press(GetParam().button);
    startCheck();
    ASSERT_TRUE(waitForOutcome());
    settle(50);
    EXPECT_EQ(desktop.opened, GetParam().opened);
    EXPECT_TRUE(versionOpen());
    ASSERT_EQ(updateOpen(), GetParam().updateStaysOpen);
    if (!GetParam().updateStaysOpen)
        return;
    updateWindow& left = updateWindow::Instance();
    EXPECT_FALSE(left.ProgressBar1().Visible());
    EXPECT_EQ(left.Label1().Text(), "Checking for update...");
    QTest::mouseClick(left.PushButton1().NativeWidget(), Qt::LeftButton);
    settle(10);
    EXPECT_FALSE(updateOpen());
    EXPECT_TRUE(versionOpen());
    EXPECT_EQ(desktop.opened, GetParam().opened) << "Cancel opens nothing";
}

INSTANTIATE_TEST_SUITE_P(
    UpdateCheck, DialogButtons,
    ::testing::Values(PressCase{"Cancel", &fw::MessageDialog::CancelButton, {}, false},
                      PressCase{"Download", &fw::MessageDialog::ActionButton, {UpdateFile::DownloadAddress()}, false},
                      PressCase{"GoToWebsite", &fw::MessageDialog::AlternateActionButton,
                                {"http://" + Maker::WebAddress}, true}),
    [](const auto& info) { return std::string(info.param.what); });

class Failures : public UpdateCheckTest, public ::testing::WithParamInterface<ServerFailure> {};

TEST_P(Failures, BeepReportTheCodeCloseBothWindowsAndFocusTheCallerWindowWithinTheTimeOut)
{
    GetParam().arrange(server, network);
    int beepsWhileShown = -1;
    bool updateOpenWhileShown = false;
    boxes.whileShown = [&] {
        beepsWhileShown = desktop.beeps;
        updateOpenWhileShown = updateOpen();
    };
    QElapsedTimer clock;
    clock.start();
    startCheck();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_LT(clock.elapsed(), network.TimeoutMilliseconds() + LatenessAllowed)
        << "a client that kept to a time-out of its own would take many seconds longer";
    if (GetParam().serverHoldsOn) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return server.ConnectionClosed(); }, CloseMargin))
            << "the check has given up, but its connection is still open";
    }
    settle(50);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "There was a communication error with the website. Please try again later. (Code: "
                                       + std::to_string(GetParam().code) + ")");
    EXPECT_EQ(beepsWhileShown, 1) << "the beep comes first";
    EXPECT_TRUE(updateOpenWhileShown) << "then the message, then the windows close";
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(boxes.dialogs.empty());
    EXPECT_FALSE(updateOpen());
    EXPECT_FALSE(versionOpen());
    EXPECT_TRUE(callerWindowGetsTheFocus());
}

INSTANTIATE_TEST_SUITE_P(UpdateCheck, Failures, ::testing::ValuesIn(ServerFailures()),
                         [](const auto& info) { return std::string(info.param.what); });

// The server answers in full with this status and body and hangs up.
ServerFailure answering(const char* what, int status, const std::string& body, int code)
{
    return {what, [status, body](LoopbackServer& s, LoopbackNetwork&) { s.Answer(status, body); }, code};
}

const std::string NotFoundPage = "<html><body><h1>404 Not Found</h1></body></html>";

// What a hotel's or an airport's network sends for any plain-HTTP request
// until the user has signed in.
const std::string SignInPage = "<!DOCTYPE html>\n<html><head><title>Welcome to Airport Wi-Fi</title></head>\n"
                               "<body><form action=\"/login\" method=\"post\"><input type=\"checkbox\" name=\"terms\">"
                               " I accept the terms of use <button>Connect</button></form></body></html>\n";

// An error status, whatever its body, and a page naming no version are no
// update file: the check fails as if the server had not answered.
INSTANTIATE_TEST_SUITE_P(
    NoUpdateFile, Failures,
    ::testing::Values(answering("NotFoundPage", 404, NotFoundPage, 404),
                      answering("NotFoundWithoutBody", 404, "", 404),
                      answering("ServerErrorWithAnUpdateFile", 500, updateFile("1.3.0"), 500),
                      answering("MultipleChoicesWithAnUpdateFile", 300, updateFile("1.3.0"), 300),
                      answering("SignInPageSentAsSuccess", 200, SignInPage, UpdateFile::NotAnUpdateFile),
                      answering("EmptyCurrentVersion", 200, updateFile(""), UpdateFile::NotAnUpdateFile)),
    [](const auto& info) { return std::string(info.param.what); });

// A screen reader can press the update window's Cancel while the error
// message is up: the check still ends as it does without that press.
TEST_F(UpdateCheckTest, CancelPressedThroughAccessibilityWhileTheErrorMessageIsUpEndsTheCheckAsUsual)
{
    const PressRoute& accessibility = *std::find_if(std::begin(PressRoutes), std::end(PressRoutes),
                                                    [](const PressRoute& r) { return r.name == std::string("AccessibilityPress"); });
    ServerFailures().front().arrange(server, network);
    boxes.whileShown = [&accessibility] { pressAndSettle(accessibility, updateWindow::Instance().PushButton1()); };
    startCheck();
    ASSERT_TRUE(waitForOutcome());
    settle(50);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(updateOpen());
    EXPECT_FALSE(versionOpen());
    EXPECT_TRUE(callerWindowGetsTheFocus());
}

TEST_F(UpdateCheckTest, AnEndlessBodyIsAbandonedSoonAfterTheCap)
{
    server.SendEndlessBody();
    startCheck();
    ASSERT_TRUE(waitForOutcome());
    settle(100);
    EXPECT_LT(server.endlessBytesSent, 16 * fw::HTTPSocket::MaximumPageSize);
}

struct FileCase {
    const char* what;
    std::string version;
    std::string description;
};

void PrintTo(const FileCase& file, std::ostream* out) { *out << file.what; }

// An update file offering a new version, answered by the real dialog box
// with Cancel once it has been scrolled to the end of its texts.
class RealBoxFiles : public UpdateCheckTest, public ::testing::WithParamInterface<FileCase> {
protected:
    std::string file() const { return updateFile(GetParam().version, "Yes", GetParam().description); }

    // The message and, below a blank line, the description.
    std::string offered() const
    {
        const std::string message = UpdateFile::NewVersionMessage(GetParam().version, "1.2.0", true);
        return GetParam().description.empty() ? message : message + "\n\n" + GetParam().description;
    }

    // Until the box has been answered and the update window has closed.
    bool checkWithTheRealBox()
    {
        server.Answer(200, file());
        clock.start();
        AnsweredRealBoxes realBoxes(shown, SeeingTheEnd(shown, ClickOn("Cancel")), clock);
        fw::ScopedSeam<fw::MessageBoxService> realBoxesSeam(realBoxes);
        startCheck();
        return QTest::qWaitFor([] { return !updateOpen(); }, network.TimeoutMilliseconds() + 10000);
    }

    QElapsedTimer clock;
    BoxSight shown;
};

class LargeFiles : public RealBoxFiles {};

// An update file just under the cap.
TEST_P(LargeFiles, BringTheNewVersionAtOnceInABoxThatFitsTheScreenWithItsButtonsInReach)
{
    ASSERT_LT(file().size(), static_cast<std::size_t>(fw::HTTPSocket::MaximumPageSize));
    ASSERT_TRUE(checkWithTheRealBox());
    EXPECT_LT(shown.cameAfter, PromptnessMargin) << "from the click on Check for Updates";
    EXPECT_TRUE(shown.FitsTheScreen()) << shown.frame.height() << " high";
    EXPECT_TRUE(versionOpen()) << "Cancel was in reach and pressed";
    EXPECT_TRUE(shown.EndInSight()) << "the scroll bar reaches the last line";
    EXPECT_TRUE(shown.texts.toStdString() == offered());
}

INSTANTIATE_TEST_SUITE_P(
    UpdateCheck, LargeFiles,
    ::testing::Values(FileCase{"LongDescription", "1.3.0", Repeated("Faster calls. ", 900 * 1024)},
                      FileCase{"LongVersion", std::string(900000, '7'), "Bug fixes."}),
    [](const auto& info) { return std::string(info.param.what); });

class ShortFiles : public RealBoxFiles {};

TEST_P(ShortFiles, ShowTheNewVersionWholeWithoutAScrollBar)
{
    ASSERT_TRUE(checkWithTheRealBox());
    EXPECT_TRUE(shown.EndInSight()) << shown.WhereTheEndIs();
    EXPECT_FALSE(shown.scrollBarShown);
    EXPECT_TRUE(shown.FitsTheScreen());
    EXPECT_TRUE(versionOpen()) << "Cancel was in reach and pressed";
    EXPECT_EQ(shown.texts.toStdString(), offered());
}

INSTANTIATE_TEST_SUITE_P(
    UpdateCheck, ShortFiles,
    ::testing::Values(FileCase{"NoDescription", "1.3.0", ""}, FileCase{"OneWordDescription", "2.0.0", "x"},
                      FileCase{"ThreeLineDescription", "1.3.0", "Faster calls.\nNew patterns.\nBug fixes."},
                      FileCase{"LongVersion", std::string(300, '7'), "Bug fixes."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UpdateCheckTest, ANegativeCodeIsReportedWithItsMinusSign)
{
    server.StaySilent();
    startCheck();
    updateWindow& waiting = updateWindow::Instance();
    waiting.hp_Error(waiting.hp(), -3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.ends_with("(Code: -3)")) << boxes.shown[0].text;
}

struct LeaveCase {
    const char* what;
    std::function<void(updateWindow&)> leave;
};

void PrintTo(const LeaveCase& leave, std::ostream* out) { *out << leave.what; }

class LeavingWhileWaiting : public UpdateCheckTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWhileWaiting, ClosesTheUpdateWindowAloneAndNothingRunsAfterIt)
{
    server.StaySilent();
    network.SetTimeout(LoopbackNetwork::QuickTimeout);
    startCheck();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.empty(); }, 5000));
    GetParam().leave(updateWindow::Instance());
    settle(LoopbackNetwork::QuickTimeout + 200);
    EXPECT_FALSE(updateOpen());
    EXPECT_TRUE(versionOpen());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(boxes.dialogs.empty());
    EXPECT_EQ(desktop.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    UpdateCheck, LeavingWhileWaiting,
    ::testing::Values(
        LeaveCase{"Cancel",
                  [](updateWindow& w) { QTest::mouseClick(w.PushButton1().NativeWidget(), Qt::LeftButton); }},
        LeaveCase{"ReturnPressesCancel", [](updateWindow& w) { QTest::keyClick(w.NativeWindow(), Qt::Key_Return); }},
        LeaveCase{"EscapePressesCancel", [](updateWindow& w) { QTest::keyClick(w.NativeWindow(), Qt::Key_Escape); }},
        LeaveCase{"CloseBox", [](updateWindow& w) { w.NativeWindow()->close(); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UpdateCheckTest, EachNewUpdateWindowAsksTheMakersHostAgain)
{
    server.Answer(200, "");
    for (int check = 1; check <= 2; ++check) {
        startCheck();
        ASSERT_TRUE(waitForOutcome());
        settle(10);
        EXPECT_EQ(server.requests.size(), static_cast<std::size_t>(check));
    }
    const std::string address = "http://" + Maker::WebAddress + "/Updates/vornalee.xml";
    EXPECT_EQ(network.asked, (std::vector<std::string>{address, address}));
}

TEST_F(UpdateCheckTest, WhileWaitingTheBarRunsAndTheWindowIsModalAndFixed)
{
    server.StaySilent();
    startCheck();
    updateWindow& waiting = updateWindow::Instance();
    EXPECT_EQ(waiting.ProgressBar1().Maximum(), 0);
    EXPECT_TRUE(waiting.ProgressBar1().Visible());
    EXPECT_EQ(waiting.Title(), "Update");
    EXPECT_EQ(waiting.NativeWindow()->windowModality(), Qt::ApplicationModal);
    expectFixedSize(waiting, 300, 120, true);
    EXPECT_TRUE(waiting.PushButton1().Default());
    EXPECT_TRUE(waiting.PushButton1().Cancel());
}

TEST_F(UpdateCheckTest, ARedirectOnTheSameServerIsFollowed)
{
    server.Answer(302, "", "/Updates/vornalee.xml", "Location: /Updates/moved.xml\r\n");
    server.Answer(200, updateFile("1.2.0"), "/Updates/moved.xml");
    startCheck();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(server.requests, (std::vector<std::string>{"GET /Updates/vornalee.xml HTTP/1.1",
                                                         "GET /Updates/moved.xml HTTP/1.1"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, UpdateFile::CurrentVersionMessage);
}

}  // namespace
