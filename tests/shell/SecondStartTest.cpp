#include "CallerProgram.h"
#include "ScopedVariable.h"
#include "Services.h"
#include "Timer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A start on a busy machine, up to its caller window.
constexpr int StartTimeout = 30000;
// A later start ends within its few seconds' wait for the running copy.
constexpr int EndTimeout = 20000;
constexpr int RacingStarts = 4;
const char* const NotAnswered = "has not answered";

// The folders a start finds through its environment.
struct Folders {
    QString home;       // the test's own, for configuration folders and the like
    QString runtime;    // the session's runtime folder, private to the test
    QString temporary;  // the temporary folder, private to the test
};

const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions Everyone =
    OwnerOnly | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QString settingsIn(const QString& configFolder) { return QDir(configFolder).filePath(SettingsFile::FileName); }

// The settings file the copy runs on.
QString settingsOf(const QProcess& copy) { return settingsIn(copy.processEnvironment().value("XDG_CONFIG_HOME")); }

QString contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sockets in the folder.
QStringList socketsIn(const QString& folder)
{
    QStringList sockets;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::Files | QDir::Hidden)) {
        struct stat status {};
        if (::lstat(QFile::encodeName(entry.filePath()).constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets << entry.fileName();
    }
    return sockets;
}

// What the program put in the folder (other parts of the system, such as
// the sound server, have their own entries in a runtime folder).
QStringList programsEntriesIn(const QString& folder)
{
    return QDir(folder).entryList({"vornalee*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// Only its owner, this user, may enter the folder.
bool isPrivate(const QString& folder)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The folder of this user's own that a start makes in the temporary folder
// where the session has no runtime folder it can use.
QString ownFolderIn(const QString& temporary) { return temporary + "/vornalee-" + QString::number(::geteuid()); }

// A start while another copy runs ends by itself, soon, with exit code 0.
::testing::AssertionResult endsWithZero(QProcess& copy)
{
    if (copy.state() != QProcess::NotRunning && !copy.waitForFinished(EndTimeout))
        return ::testing::AssertionFailure() << "still running as a copy of its own";
    if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        return ::testing::AssertionFailure() << "ended with status " << copy.exitStatus() << ", code "
                                             << copy.exitCode() << ": " << copy.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}

// ... once the running copy has answered, which an idle one does at once.
::testing::AssertionResult endsAsALaterStart(QProcess& copy)
{
    ::testing::AssertionResult ended = endsWithZero(copy);
    const QByteArray said = copy.readAllStandardError();
    if (ended && said.contains(NotAnswered))
        return ::testing::AssertionFailure() << "not answered: " << said.toStdString();
    return ended;
}

QString makeFolder(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

// Copies of the built program, started as a user starts them, on
// configuration folders of the test's, with a runtime folder and a
// temporary folder of the test's. Copies still running end with the test.
class SecondStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && runtime.isValid() && temporary.isValid());
        folders = {home.path(), runtime.path(), temporary.path()};
    }

    void TearDown() override
    {
        for (const auto& copy : copies) {
            copy->kill();
            copy->waitForFinished();
        }
    }

    QString configFolder(const QString& name) const { return makeFolder(QDir(home.path()).filePath(name)); }

    QProcessEnvironment environmentFor(const QString& configFolder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configFolder);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("TMPDIR", temporary.path());
        return environment;
    }

    QProcess& start(const QProcessEnvironment& environment)
    {
        QProcess& copy = *copies.emplace_back(std::make_unique<QProcess>());
        copy.setProcessEnvironment(environment);
        copy.setProgram(VORNALEE_PROGRAM);
        copy.start();
        return copy;
    }

    // Waits until the copy's caller window has written the settings file,
    // missing until then: by that time the copy runs as a user sees it.
    static ::testing::AssertionResult opensItsWindow(QProcess& copy)
    {
        const bool opened = QTest::qWaitFor(
            [&] { return QFileInfo::exists(settingsOf(copy)) || copy.state() == QProcess::NotRunning; }, StartTimeout);
        if (opened && copy.state() != QProcess::NotRunning)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no caller window; ended with code " << copy.exitCode() << ": "
                                             << copy.readAllStandardError().toStdString();
    }

    // Starts a copy, waits for its window, then has a later start on these
    // settings end, leaving the first copy running and its settings as
    // they were.
    void expectALaterStartToEnd(const QProcessEnvironment& first, const QProcessEnvironment& later)
    {
        QProcess& running = start(first);
        ASSERT_TRUE(opensItsWindow(running));
        const QString settings = contentsOf(settingsOf(running));
        EXPECT_TRUE(endsAsALaterStart(start(later)));
        EXPECT_EQ(running.state(), QProcess::Running);
        EXPECT_EQ(contentsOf(settingsOf(running)), settings);
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir temporary;
    Folders folders;
    std::vector<std::unique_ptr<QProcess>> copies;
};

// A later start reaches the settings file of the running copy thus; the
// result is its configuration folder.
struct SettingsRoute {
    const char* name;
    std::function<QString(const Folders&, const QString& first)> configFolder;
};

void PrintTo(const SettingsRoute& route, std::ostream* out) { *out << route.name; }

class ThroughTheSameSettings : public SecondStart, public ::testing::WithParamInterface<SettingsRoute> {};

TEST_P(ThroughTheSameSettings, ALaterStartEndsWithZeroAndLeavesTheRunningCopyAsItWas)
{
    const QString first = configFolder("first");
    const QString later = GetParam().configFolder(folders, first);
    expectALaterStartToEnd(environmentFor(first), environmentFor(later));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ThroughTheSameSettings,
    ::testing::Values(SettingsRoute{"SameFolder", [](const Folders&, const QString& first) { return first; }},
                      SettingsRoute{"FolderThroughASymlink",
                                    [](const Folders& folders, const QString& first) {
                                        const QString linked = folders.home + "/linked";
                                        QFile::link(first, linked);
                                        return linked;
                                    }},
                      SettingsRoute{"SettingsFileThroughASymlink",
                                    [](const Folders& folders, const QString& first) {
                                        const QString other = makeFolder(folders.home + "/other");
                                        QFile::link(settingsIn(first), settingsIn(other));
                                        return other;
                                    }}),
    [](const ::testing::TestParamInfo<SettingsRoute>& info) { return std::string(info.param.name); });

// What the session offers as its runtime folder; the result is the folder
// the running copy is to meet later starts in, and the one offered, where
// unfit, is to stay empty.
struct RuntimeFolderCase {
    const char* name;
    std::function<QString(const Folders&, QProcessEnvironment&)> offer;
};

void PrintTo(const RuntimeFolderCase& offered, std::ostream* out) { *out << offered.name; }

// Offers the runtime folder made from this path, which unfits it for the
// meeting, so that the user's own folder in the temporary folder serves.
std::function<QString(const Folders&, QProcessEnvironment&)> offerUnfit(std::function<QString(const QString&)> make)
{
    return [make](const Folders& folders, QProcessEnvironment& environment) {
        environment.insert("XDG_RUNTIME_DIR", make(folders.home + "/runtime-offered"));
        return ownFolderIn(folders.temporary);
    };
}

class RuntimeFolders : public SecondStart, public ::testing::WithParamInterface<RuntimeFolderCase> {};

TEST_P(RuntimeFolders, TheRunningCopyMeetsLaterStartsInAFolderOnlyItsUserMayEnter)
{
    QProcessEnvironment environment = environmentFor(configFolder("config"));
    const QString meeting = GetParam().offer(folders, environment);
    expectALaterStartToEnd(environment, environment);
    EXPECT_TRUE(isPrivate(meeting)) << meeting.toStdString();
    EXPECT_EQ(socketsIn(meeting).size(), 1) << meeting.toStdString();
    const QString offered = environment.value("XDG_RUNTIME_DIR");
    if (offered != meeting) {
        EXPECT_EQ(programsEntriesIn(offered), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeFolders,
    ::testing::Values(
        RuntimeFolderCase{"TheSessions", [](const Folders& folders, QProcessEnvironment&) { return folders.runtime; }},
        RuntimeFolderCase{"None",
                          [](const Folders& folders, QProcessEnvironment& environment) {
                              environment.remove("XDG_RUNTIME_DIR");
                              return ownFolderIn(folders.temporary);
                          }},
        RuntimeFolderCase{"OthersMayEnter", offerUnfit([](const QString& path) {
                              QFile::setPermissions(makeFolder(path), Everyone);
                              return path;
                          })},
        RuntimeFolderCase{"AFifo", offerUnfit([](const QString& path) {
                              ::mkfifo(QFile::encodeName(path).constData(), 0700);
                              return path;
                          })},
        RuntimeFolderCase{"TooDeepForASocket", offerUnfit([](const QString& path) {
                              const QString deep = makeFolder(path + "/" + QString(100, 'd'));
                              QFile::setPermissions(deep, OwnerOnly);
                              return deep;
                          })}),
    [](const ::testing::TestParamInfo<RuntimeFolderCase>& info) { return std::string(info.param.name); });

TEST_F(SecondStart, AStartAfterTheRunningCopyWasKilledRunsAndBecomesTheRunningCopy)
{
    const QProcessEnvironment environment = environmentFor(configFolder("config"));
    QProcess& killed = start(environment);
    ASSERT_TRUE(opensItsWindow(killed));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(EndTimeout));
    ASSERT_EQ(socketsIn(folders.runtime).size(), 1) << "the killed copy left its socket behind";
    QFile::remove(settingsOf(killed));
    QProcess& next = start(environment);
    ASSERT_TRUE(opensItsWindow(next));
    EXPECT_TRUE(endsAsALaterStart(start(environment)));
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST_F(SecondStart, EachSettingsFolderHasARunningCopyOfItsOwn)
{
    const QProcessEnvironment environments[] = {environmentFor(configFolder("one")),
                                                environmentFor(configFolder("two"))};
    std::vector<QProcess*> running;
    for (const QProcessEnvironment& environment : environments) {
        running.push_back(&start(environment));
        ASSERT_TRUE(opensItsWindow(*running.back()));
    }
    for (const QProcessEnvironment& environment : environments)
        EXPECT_TRUE(endsAsALaterStart(start(environment)));
    for (QProcess* copy : running)
        EXPECT_EQ(copy->state(), QProcess::Running);
}

TEST_F(SecondStart, OfStartsAtOnceExactlyOneRunsAndTheOthersEnd)
{
    const QProcessEnvironment environment = environmentFor(configFolder("config"));
    std::vector<QProcess*> racing;
    for (int i = 0; i < RacingStarts; ++i)
        racing.push_back(&start(environment));
    const auto ended = [&] {
        return std::count_if(racing.begin(), racing.end(),
                             [](QProcess* copy) { return copy->state() == QProcess::NotRunning; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended() >= RacingStarts - 1; }, StartTimeout + EndTimeout));
    EXPECT_EQ(ended(), RacingStarts - 1);
    for (QProcess* copy : racing) {
        // The one that runs answers once its caller window has opened,
        // which on a busy machine may come after a later start gave up.
        if (copy->state() == QProcess::NotRunning) {
            EXPECT_TRUE(endsWithZero(*copy));
        } else {
            EXPECT_TRUE(opensItsWindow(*copy));
        }
    }
}

// A running copy that does not answer (stopped here, as a hung one would
// be) holds a later start a few seconds at most; that start still ends,
// and the running copy still runs on its settings as they were.
TEST_F(SecondStart, ARunningCopyThatDoesNotAnswerHoldsALaterStartOnlyAFewSeconds)
{
    const QProcessEnvironment environment = environmentFor(configFolder("config"));
    QProcess& hung = start(environment);
    ASSERT_TRUE(opensItsWindow(hung));
    const QString settings = contentsOf(settingsOf(hung));
    ::kill(static_cast<pid_t>(hung.processId()), SIGSTOP);
    QProcess& later = start(environment);
    const ::testing::AssertionResult ended = endsWithZero(later);
    ::kill(static_cast<pid_t>(hung.processId()), SIGCONT);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(later.readAllStandardError().contains(NotAnswered));
    EXPECT_EQ(hung.state(), QProcess::Running);
    EXPECT_EQ(contentsOf(settingsOf(hung)), settings);
}

// Where the user has no folder that no one else may enter, the program
// cannot meet its later starts safely; it still starts, every time, and
// leaves such a folder as it found it.
struct UnfitOwnFolder {
    const char* name;
    QFileDevice::Permissions permissions;
    bool anotherUsers;  // needs root's rights to make
};

void PrintTo(const UnfitOwnFolder& folder, std::ostream* out) { *out << folder.name; }

class WithoutAPrivateFolder : public SecondStart, public ::testing::WithParamInterface<UnfitOwnFolder> {};

TEST_P(WithoutAPrivateFolder, EveryStartRuns)
{
    if (GetParam().anotherUsers && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QProcessEnvironment environment = environmentFor(configFolder("config"));
    environment.remove("XDG_RUNTIME_DIR");
    const QString squatted = makeFolder(ownFolderIn(folders.temporary));
    QFile::setPermissions(squatted, GetParam().permissions);
    const uid_t nobody = 65534;
    if (GetParam().anotherUsers) {
        ASSERT_EQ(::chown(QFile::encodeName(squatted).constData(), nobody, nobody), 0);
    }
    QProcess& first = start(environment);
    ASSERT_TRUE(opensItsWindow(first));
    QFile::remove(settingsOf(first));
    QProcess& second = start(environment);
    EXPECT_TRUE(opensItsWindow(second));
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(programsEntriesIn(squatted), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutAPrivateFolder,
    ::testing::Values(UnfitOwnFolder{"OthersMayEnterIt", Everyone, false},
                      UnfitOwnFolder{"AnotherUserHasIt", OwnerOnly, true}),
    [](const ::testing::TestParamInfo<UnfitOwnFolder>& info) { return std::string(info.param.name); });

// The running copy is the test's own application, run as the program runs
// it; the later start is the built program, started meanwhile as a user
// starts it again, with the same settings folder and runtime folder.
struct PutAside {
    const char* name;
    bool minimised;  // besides another window taking the keyboard
};

void PrintTo(const PutAside& aside, std::ostream* out) { *out << aside.name; }

class StartedAgain : public CallerProgram, public ::testing::WithParamInterface<PutAside> {
protected:
    QTemporaryDir runtime;
    ScopedVariable runtimeFolder{"XDG_RUNTIME_DIR", runtime.path().toUtf8()};
};

TEST_P(StartedAgain, ALaterStartBringsTheCallerWindowToTheFront)
{
    QWidget other;
    QProcess later;
    later.setProgram(VORNALEE_PROGRAM);
    bool putAside = false;
    bool laterEnded = false;
    bool cameToTheFront = false;
    QTimer::singleShot(0, [&] {
        // The caller window opens and, a second later, fills the screen.
        const bool settled = QTest::qWaitFor(
            [] { return Window1::Exists() && Window1::Instance().BloomTimer().Mode() == fw::Timer::Off; },
            StartTimeout);
        if (settled) {
            QWidget& callerWindow = *caller().NativeWindow();
            if (GetParam().minimised)
                callerWindow.showMinimized();
            other.show();
            other.activateWindow();
            putAside = QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, EndTimeout)
                       && callerWindow.isMinimized() == GetParam().minimised;
            later.start();
            laterEnded = QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, EndTimeout);
            cameToTheFront = QTest::qWaitFor(
                [&] { return QApplication::activeWindow() == &callerWindow && !callerWindow.isMinimized(); },
                EndTimeout);
        }
        fw::Quit(0);
    });
    EXPECT_EQ(app->RunAlone(), 0);
    ASSERT_TRUE(putAside);
    ASSERT_TRUE(laterEnded) << "the later start still runs as a copy of its own";
    EXPECT_TRUE(endsAsALaterStart(later));
    EXPECT_TRUE(cameToTheFront);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartedAgain,
                         ::testing::Values(PutAside{"Behind", false}, PutAside{"Minimised", true}),
                         [](const ::testing::TestParamInfo<PutAside>& info) { return std::string(info.param.name); });

}  // namespace
