#include "Application.h"
#include "CallerWindowTest.h"
#include "Label.h"
#include "MenuBar1.h"
#include "MenuItem.h"
#include "ScopedVariable.h"
#include "SettingsFile.h"
#include "Slider.h"
#include "SpecialFiles.h"
#include "Text.h"
#include "Timer.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

const Lines DefaultLines = {"True", "21084", "1", "1", "Blue", "B", "I", "N", "G", "O"};
const Module1::LetterSet BINGO = {"B", "I", "N", "G", "O"};
const Module1::LetterSet NoLetters = {"", "", "", "", ""};

// The items whose check marks the settings and the first reset set.
const char* const MarkedItems[] = {
    "SoundOn",         "SoundOff",           "PrintBatchSizeBingoSheets",  "PrintBatchSizeBingoSheets1",
    "PrintBatchSizeBingoSheets2", "PrintBatchSizeBingoSheets3", "PrintBatchSizeBingoSheets4",
    "PrintBatchSizeBingoSheets5", "FontColorBlue", "FontColorGreen", "FontColorRed", "FontColorOrange",
    "FontColorPurple", "FontColorBlack",     "SetupUseDefaultLettersBINGO", "SetupChangeLetters",
};

Lines checkedItems(const Window1& w)
{
    Lines checked;
    for (const char* name : MarkedItems)
        if (w.MenuItemByName<fw::MenuItem>(name).Checked())
            checked.push_back(name);
    return checked;
}

Lines withLine(Lines lines, std::size_t index, const std::string& text)
{
    lines.at(index) = text;
    return lines;
}

// What the window shows and holds once it has read its settings.
struct Applied {
    Lines checked;  // sound is on exactly when SoundOn comes first
    int slider;
    int period;
    const char* speed;
    int cardNumber;
    int batchSize;
    const char* fontColor;
    Module1::LetterSet letters;
};

const Applied DefaultsApplied = {{"SoundOn", "PrintBatchSizeBingoSheets", "FontColorBlue", "SetupUseDefaultLettersBINGO"},
                                 21084, 9916, "10 Sec", 1, 1, "Blue", BINGO};

void expectApplied(const Window1& w, const Applied& applied)
{
    EXPECT_EQ(checkedItems(w), applied.checked);
    EXPECT_EQ(Module1::SoundFlag, !applied.checked.empty() && applied.checked.front() == "SoundOn");
    EXPECT_EQ(w.Slider1().Value(), applied.slider);
    EXPECT_EQ(w.Timer1().Period(), applied.period);
    EXPECT_EQ(w.Speed().Text(), applied.speed);
    EXPECT_EQ(Module1::CardNumber, applied.cardNumber);
    EXPECT_EQ(Module1::BatchSize, applied.batchSize);
    EXPECT_EQ(Module1::FontColor, applied.fontColor);
    EXPECT_EQ(Module1::Letters(), applied.letters);
    const Module1::LetterSet labels = {w.StaticText1().Text(), w.StaticText2().Text(), w.StaticText3().Text(),
                          w.StaticText4().Text(), w.StaticText5().Text()};
    EXPECT_EQ(labels, applied.letters);
    EXPECT_EQ(Module1::DefaultBingo, applied.letters == BINGO);
}

// Files may grow no larger than this while it lives, so that writes fail.
// A write beyond the limit raises the signal with its default action, as in
// a fresh process: ending it, unless the program has seen to the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_DFL);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Takes the read permission from a file for as long as it lives. Root reads
// any file, so a test run as root gives the file and its folder to an
// unprivileged user and takes on that user's file-system identity meanwhile
// (for this thread only).
class UnreadableFile {
public:
    UnreadableFile(const std::string& folder, std::string path) : path_(std::move(path))
    {
        if (asRoot_) {
            giveToNobody(folder);
            giveToNobody(path_);
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
        }
        ::chmod(path_.c_str(), S_IWUSR);
    }
    ~UnreadableFile()
    {
        ::chmod(path_.c_str(), S_IRUSR | S_IWUSR);
        if (asRoot_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    static void giveToNobody(const std::string& path)
    {
        if (::chown(path.c_str(), Nobody, Nobody) != 0)
            throw std::runtime_error("cannot give " + path + " away");
    }
    std::string path_;
    bool asRoot_ = ::geteuid() == 0;
};

// Each test starts a run of the program at the opening of the caller
// window, with a fresh menu bar as well as a fresh shared state.
class Settings : public CallerWindowTest {
protected:
    void SetUp() override
    {
        CallerWindowTest::SetUp();
        MenuBar1::Release();
    }

    // Ends this run and starts the next.
    void restart()
    {
        closeWindow();
        SetUp();
    }

    std::optional<std::string> file() const { return preferences.Contents(SettingsFile::FileName); }
};

TEST_F(Settings, TheFirstStartMakesTheFileWithTheDefaultsAndSetsEveryOne)
{
    ASSERT_FALSE(file());
    const Window1& w = window();
    EXPECT_EQ(file(), joinLines(DefaultLines));
    expectApplied(w, DefaultsApplied);
}

TEST_F(Settings, AMissingPreferencesFolderIsMade)
{
    const std::string folder = preferences.MoveToMissingSubfolder("new/deeper");
    window();
    EXPECT_EQ(preferences.Contents("new/deeper/vornalee1.txt"), joinLines(DefaultLines));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
}

TEST_F(Settings, ClosingAndStartingAgainGivesEverySettingBackWithTheCardNumberGrown)
{
    Window1& w = window();
    Module1::SoundFlag = false;
    w.Slider1().SetValue(16000);
    Module1::CardNumber += 3 * 4;  // three sheets printed
    Module1::BatchSize = 50;
    Module1::FontColor = "Purple";
    Module1::Letter1 = "A";
    Module1::Letter2 = "B";
    Module1::Letter3 = "C";
    Module1::Letter4 = "D";
    Module1::Letter5 = "E";
    restart();
    EXPECT_EQ(file(), joinLines({"False", "16000", "13", "50", "Purple", "A", "B", "C", "D", "E"}));
    expectApplied(window(), {{"SoundOff", "PrintBatchSizeBingoSheets4", "FontColorPurple", "SetupChangeLetters"},
                             16000, 15000, "15 Sec", 13, 50, "Purple", {"A", "B", "C", "D", "E"}});
}

TEST_F(Settings, WhatWasReadIsWrittenBackAsItStands)
{
    const Lines odd = {"True", "9000", "-5", "7", "Pink", "", "XY", "N", "G", "O"};
    preferences.Write(SettingsFile::FileName, odd);
    window();
    restart();
    EXPECT_EQ(file(), joinLines(odd));
}

struct FileCase {
    const char* name;
    Lines lines;
    Applied applied;
};

class SettingsFiles : public Settings, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFiles, AreReadAsTheyStand)
{
    const FileCase& c = GetParam();
    preferences.Write(SettingsFile::FileName, c.lines);
    expectApplied(window(), c.applied);
    EXPECT_EQ(file(), joinLines(c.lines)) << "reading leaves the file as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFiles,
    ::testing::Values(
        FileCase{"Black", withLine(DefaultLines, 4, "Black"),
                 {{"SoundOn", "PrintBatchSizeBingoSheets", "FontColorBlack", "SetupUseDefaultLettersBINGO"},
                  21084, 9916, "10 Sec", 1, 1, "Black", BINGO}},
        FileCase{"BatchOf7", withLine(DefaultLines, 3, "7"),
                 {{"SoundOn", "FontColorBlue", "SetupUseDefaultLettersBINGO"}, 21084, 9916, "10 Sec", 1, 7, "Blue",
                  BINGO}},
        FileCase{"SoundFalse", withLine(DefaultLines, 0, "False"),
                 {{"SoundOff", "PrintBatchSizeBingoSheets", "FontColorBlue", "SetupUseDefaultLettersBINGO"},
                  21084, 9916, "10 Sec", 1, 1, "Blue", BINGO}},
        FileCase{"SoundEmpty", withLine(DefaultLines, 0, ""),
                 {{"SoundOff", "PrintBatchSizeBingoSheets", "FontColorBlue", "SetupUseDefaultLettersBINGO"},
                  21084, 9916, "10 Sec", 1, 1, "Blue", BINGO}},
        FileCase{"LettersAToE", {"True", "21084", "1", "1", "Blue", "A", "B", "C", "D", "E"},
                 {{"SoundOn", "PrintBatchSizeBingoSheets", "FontColorBlue", "SetupChangeLetters"},
                  21084, 9916, "10 Sec", 1, 1, "Blue", {"A", "B", "C", "D", "E"}}},
        FileCase{"SliderAtItsDesignValue", withLine(DefaultLines, 1, "7000"),
                 {{"SoundOn", "PrintBatchSizeBingoSheets", "FontColorBlue", "SetupUseDefaultLettersBINGO"},
                  7000, 24000, "24 Sec", 1, 1, "Blue", BINGO}},
        FileCase{"SliderBeyondItsRange", withLine(DefaultLines, 1, "40000"),
                 {{"SoundOn", "PrintBatchSizeBingoSheets", "FontColorBlue", "SetupUseDefaultLettersBINGO"},
                  26000, 5000, "5 Sec", 1, 1, "Blue", BINGO}},
        FileCase{"MissingLines", {"True", "16000", "9"},
                 {{"SoundOn", "SetupChangeLetters"}, 16000, 15000, "15 Sec", 9, 0, "", NoLetters}},
        FileCase{"EmptyFile", {}, {{"SoundOff", "SetupChangeLetters"}, 1000, 30000, "30 Sec", 0, 0, "", NoLetters}},
        FileCase{"NonNumbers", {"True", "fast", "next", "many", "Blue", "B", "I", "N", "G", "O"},
                 {{"SoundOn", "FontColorBlue", "SetupUseDefaultLettersBINGO"}, 1000, 30000, "30 Sec", 0, 0, "Blue",
                  BINGO}},
        FileCase{"Fractions", {"True", "16000.9", "12.7", "5.9", "Blue", "B", "I", "N", "G", "O"},
                 {{"SoundOn", "PrintBatchSizeBingoSheets1", "FontColorBlue", "SetupUseDefaultLettersBINGO"},
                  16000, 15000, "15 Sec", 12, 5, "Blue", BINGO}},
        FileCase{"UnknownColour", withLine(DefaultLines, 4, "Pink"),
                 {{"SoundOn", "PrintBatchSizeBingoSheets", "SetupUseDefaultLettersBINGO"},
                  21084, 9916, "10 Sec", 1, 1, "Pink", BINGO}},
        FileCase{"LinesAfterTheTenthIgnored", [] { Lines l = DefaultLines; l.push_back("Green"); return l; }(),
                 DefaultsApplied}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(Settings, AFailedWriteLeavesTheOldFileWholeAndStillQuits)
{
    const Lines old = withLine(DefaultLines, 2, "41");
    preferences.Write(SettingsFile::FileName, old);
    window();
    Module1::CardNumber = 45;
    Module1::FontColor = "Green";
    {
        FileSizeLimit limit(8);
        int argc = 1;
        char name[] = "vornalee";
        char* argv[] = {name, nullptr};
        const fw::Application program(argc, argv);
        EXPECT_EQ(closeWindowInEventLoop(), 0);
    }
    EXPECT_EQ(file(), joinLines(old));
    EXPECT_EQ(QDir(QString::fromStdString(preferences.Folder())).entryList(QDir::Files),
              QStringList{"vornalee1.txt"})
        << "no half-written file is left beside it";
}

TEST_F(Settings, AnUnusablePreferencesFolderStartsWithTheDefaultsAndStillQuits)
{
    preferences.MakeUnusable();
    expectApplied(window(), DefaultsApplied);
    EXPECT_EQ(closeWindowInEventLoop(), 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(preferences.FilePath("not-a-folder"))).isFile());
}

TEST_F(Settings, ASettingsFileThatCannotBeReadStartsWithTheDefaultsAndStillQuits)
{
    ASSERT_TRUE(QDir(QString::fromStdString(preferences.Folder())).mkdir("vornalee1.txt"));
    expectApplied(window(), DefaultsApplied);
    EXPECT_EQ(closeWindowInEventLoop(), 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(preferences.FilePath(SettingsFile::FileName))).isDir());
}

// Writing the defaults over it would lose the user's settings and print the
// card numbers it keeps count of again.
TEST_F(Settings, ASettingsFileThatIsThereButCannotBeReadIsLeftAsItStands)
{
    const Lines stored = withLine(withLine(DefaultLines, 2, "401"), 4, "Green");
    preferences.Write(SettingsFile::FileName, stored);
    {
        UnreadableFile unreadable(preferences.Folder(), preferences.FilePath(SettingsFile::FileName));
        ASSERT_FALSE(file()) << "the file cannot be read";
        expectApplied(window(), DefaultsApplied);
        Module1::CardNumber = 45;
        EXPECT_EQ(closeWindowInEventLoop(), 0);
    }
    EXPECT_EQ(file(), joinLines(stored));
}

// The settings in a folder whose name is no UTF-8: "café" with its é as the
// one byte Latin-1 gives it, named by XDG_CONFIG_HOME or HOME.
struct Latin1Place {
    const char* name;
    const char* variable;    // set to the folder, the other one unset
    const char* settingsIn;  // the settings' folder within it
    bool stored;             // a settings file there from an earlier run
};

void PrintTo(const Latin1Place& place, std::ostream* out) { *out << place.name; }

class SettingsInLatin1 : public Settings, public ::testing::WithParamInterface<Latin1Place> {};

// The next card number read must be the one saved last, in the folder the
// user's environment names.
TEST_P(SettingsInLatin1, AreReadAndKeptInTheFolderNamedByteForByte)
{
    const Latin1Place& c = GetParam();
    const std::string named = "caf\xe9-cfg";
    const ScopedVariable noConfigHome("XDG_CONFIG_HOME", std::nullopt);
    const ScopedVariable place(c.variable, QByteArray::fromStdString(preferences.FilePath(named)));
    const std::string settings = named + c.settingsIn + "/vornalee1.txt";
    const Lines stored = withLine(withLine(DefaultLines, 2, "401"), 4, "Green");
    if (c.stored) {
        std::filesystem::create_directories(preferences.FilePath(named + c.settingsIn));
        preferences.Write(settings, stored);
    }
    const Lines read = c.stored ? stored : DefaultLines;
    window();
    EXPECT_EQ(Module1::FontColor, read[4]);
    EXPECT_EQ(Module1::CardNumber, std::stoi(read[2]));
    Module1::CardNumber += 4;
    restart();
    window();
    EXPECT_EQ(Module1::CardNumber, std::stoi(read[2]) + 4);
    EXPECT_EQ(preferences.Contents(settings), joinLines(withLine(read, 2, fw::Str(Module1::CardNumber))));
    EXPECT_EQ(preferences.Entries(), Lines{named}) << "no folder of another name is made";
}

INSTANTIATE_TEST_SUITE_P(Places, SettingsInLatin1,
                         ::testing::Values(Latin1Place{"ConfigHome", "XDG_CONFIG_HOME", "", true},
                                           Latin1Place{"Home", "HOME", "/.config", true},
                                           Latin1Place{"ConfigHomeMissing", "XDG_CONFIG_HOME", "", false},
                                           Latin1Place{"HomeWithoutItsConfigFolder", "HOME", "/.config", false}),
                         [](const ::testing::TestParamInfo<Latin1Place>& info) {
                             return std::string(info.param.name);
                         });

const PathKind SettingsPathKinds[] = {
    {"SymlinkToRegularFile", FileKind::Regular, true},
    {"Fifo", FileKind::Fifo, false},
    {"SymlinkToFifo", FileKind::Fifo, true},
    {"Socket", FileKind::Socket, false},
    {"CharacterDevice", FileKind::CharacterDevice, false},
    {"SymlinkToCharacterDevice", FileKind::CharacterDevice, true},
};

class SettingsPaths : public Settings, public ::testing::WithParamInterface<PathKind> {
protected:
    QStringList folderEntries() const
    {
        return QDir(QString::fromStdString(preferences.Folder()))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_P(SettingsPaths, OnlyARegularFileOrASymlinkToOneIsReadOrReplacedOtherwiseTheDefaultsServe)
{
    const PathKind& c = GetParam();
    if (c.needsRoot() && ::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const std::string path = preferences.FilePath(SettingsFile::FileName);
    const Lines stored = withLine(DefaultLines, 4, "Green");
    ASSERT_TRUE(makeFileOfKind(c.kind, c.viaSymlink, path, joinLines(stored)));
    const QStringList entries = folderEntries();
    {
        HangGuard guard(std::string("opening the caller window on a ") + c.name, 10);
        window();
    }
    EXPECT_EQ(Module1::FontColor, c.usable() ? "Green" : "Blue") << "the file read, or else the defaults";
    Module1::CardNumber = 45;
    EXPECT_EQ(closeWindowInEventLoop(), 0);
    EXPECT_EQ(kindAt(path), c.kind);
    EXPECT_EQ(isSymlink(path), c.viaSymlink) << "a symlink stays one";
    EXPECT_EQ(folderEntries(), entries) << "nothing is written beside it";
    if (c.usable()) {
        EXPECT_EQ(file(), joinLines(withLine(stored, 2, "45"))) << "the symlink's target is replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsPaths, ::testing::ValuesIn(SettingsPathKinds),
                         [](const ::testing::TestParamInfo<PathKind>& info) { return std::string(info.param.name); });

}  // namespace
