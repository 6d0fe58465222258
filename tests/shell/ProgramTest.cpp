#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// The built program, run as a user would start it, with a private
// configuration folder.
class BuiltProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.path());
        process.setProcessEnvironment(environment);
        process.setProgram(VORNALEE_PROGRAM);
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QStringList settingsFolder() const { return QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir home;
    QProcess process;
};

struct NoDesktop {
    const char* name;
    const char* display;  // nothing: no display named at all
};

class WithoutADesktop : public BuiltProgram, public ::testing::WithParamInterface<NoDesktop> {};

TEST_P(WithoutADesktop, SaysPlainlyItNeedsOneAndEndsWithAnErrorCode)
{
    QProcessEnvironment environment = process.processEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    if (GetParam().display)
        environment.insert("DISPLAY", GetParam().display);
    process.setProcessEnvironment(environment);
    process.start();
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(said.contains("Vornalee needs a graphical desktop session")) << said.toStdString();
    EXPECT_FALSE(said.contains("Reinstalling")) << said.toStdString();
    EXPECT_TRUE(settingsFolder().isEmpty()) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutADesktop,
                         ::testing::Values(NoDesktop{"NoneNamed", nullptr}, NoDesktop{"DisplayGone", ":4711"}),
                         [](const ::testing::TestParamInfo<NoDesktop>& info) { return std::string(info.param.name); });

TEST_F(BuiltProgram, AFileSizeLimitAtTheFirstStartCostsTheSettingsFileNotTheProgram)
{
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    });
    process.start();
    ASSERT_TRUE(process.waitForStarted());
    EXPECT_FALSE(process.waitForFinished(1500)) << "ended with status " << process.exitStatus() << ", code "
                                                 << process.exitCode();
    EXPECT_TRUE(settingsFolder().isEmpty()) << "neither the file nor a half-written one";
}

}  // namespace
