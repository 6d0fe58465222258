/*
 * Checks how fw::FolderItem and fw::SpecialFolder read and write text files as lists of lines
 * inside the folder of a PrivatePreferences, which every test constructs and then inspects through
 * its own Contents, Entries and Write. The plain tests cover line endings, the limit on lines
 * read, replacing a whole file, making missing folders, following symlinks and file permissions.
 * Two parameterized suites run the same write-and-read path over folder names that are not UTF-8,
 * and over each kind of file system node with and without a symlink in front. Failure shows up as
 * std::nullopt from ReadLines and false from WriteLines.
 */
#include "FolderItem.h"
#include "PrivatePreferences.h"
#include "SpecialFiles.h"
#include "SpecialFolder.h"

#include <QDir>
#include <QFile>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(Files, ThePreferencesFolderIsTheUsersConfigurationFolder)
{
    // The first check ties the preferences folder to what PrivatePreferences sets up; once
    // XDG_CONFIG_HOME is unset, the folder must fall back to .config under the home folder.
    PrivatePreferences preferences;
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), preferences.Folder());
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fw::SpecialFolder::Preferences().Path(), QDir::homePath().toStdString() + "/.config");
}

TEST(Files, LinesWrittenAreReadBackUpToTheNumberAsked)
{
    PrivatePreferences preferences;
    const fw::FolderItem file = fw::SpecialFolder::Preferences().Child("lines.txt");
    EXPECT_EQ(file.Path(), preferences.FilePath("lines.txt"));
    EXPECT_FALSE(file.Exists());
    // The empty line and the non-ASCII word show that nothing is dropped or re-encoded; Contents
    // shows every line, the last one included, ending in a single newline, so four lines give four
    // newlines.
    const Lines lines = {"True", "", "Grün", "last"};
    ASSERT_TRUE(file.WriteLines(lines));
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(preferences.Contents("lines.txt"), "True\n\nGrün\nlast\n");
    // The number is an upper bound: asking for 10 of 4 lines gives all 4, and asking for 2 gives
    // the first 2 in order.
    EXPECT_EQ(file.ReadLines(10), lines);
    EXPECT_EQ(file.ReadLines(2), (Lines{"True", ""}));
}

TEST(Files, ALineEndingOfReturnAndNewlineIsReadAsOne)
{
    PrivatePreferences preferences;
    QFile raw(QString::fromStdString(preferences.FilePath("crlf.txt")));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    // Written through QFile because WriteLines ends lines with a lone newline, as the Contents
    // check in the test above shows.
    raw.write("one\r\ntwo\r\n");
    raw.close();
    EXPECT_EQ(fw::FolderItem(preferences.FilePath("crlf.txt")).ReadLines(10), (Lines{"one", "two"}));
}

TEST(Files, WritingReplacesTheWholeFileAndMakesAMissingFolder)
{
    PrivatePreferences preferences;
    const fw::FolderItem file = fw::FolderItem(preferences.Folder()).Child("a").Child("b").Child("f.txt");
    ASSERT_TRUE(file.WriteLines({"1", "2", "3"}));
    // Three lines and then one: had the second write only overwritten the start of the file, it
    // would hold "4\n2\n3\n" instead of "4\n".
    ASSERT_TRUE(file.WriteLines({"4"}));
    EXPECT_EQ(preferences.Contents("a/b/f.txt"), "4\n");
}

// Each relative link in a chain points from the folder it stands in.
TEST(Files, AChainOfRelativeSymlinksIsFollowedToTheFileReplaced)
{
    PrivatePreferences preferences;
    std::filesystem::create_directory(preferences.FilePath("sub"));
    preferences.Write("sub/real.txt", {"old"});
    // real.txt resolves against sub, and first.txt's target sub/link.txt resolves against the
    // preferences folder, so a write through first.txt takes two hops.
    std::filesystem::create_symlink("real.txt", preferences.FilePath("sub/link.txt"));
    std::filesystem::create_symlink("sub/link.txt", preferences.FilePath("first.txt"));
    ASSERT_TRUE(fw::FolderItem(preferences.FilePath("first.txt")).WriteLines({"new"}));
    EXPECT_EQ(preferences.Contents("sub/real.txt"), "new\n");
    // Both links must still be links and sub must hold no other entry, so the write went into
    // real.txt itself rather than putting a new file in place of a link or leaving anything beside
    // it.
    EXPECT_TRUE(isSymlink(preferences.FilePath("first.txt")));
    EXPECT_TRUE(isSymlink(preferences.FilePath("sub/link.txt")));
    EXPECT_EQ(preferences.Entries("sub"), (Lines{"link.txt", "real.txt"}));
}

// A file written anew gets the permissions the umask leaves; one replaced
// keeps its own.
TEST(Files, WritingGivesANewFileTheUmasksPermissionsAndKeepsAReplacedOnesPermissions)
{
    // umask returns the previous mask, which is put back before any assertion can end the test
    // early; that is why both writes are gathered into one bool first.
    const mode_t mask = ::umask(027);
    PrivatePreferences preferences;
    const fw::FolderItem fresh(preferences.FilePath("fresh.txt"));
    const fw::FolderItem kept(preferences.FilePath("kept.txt"));
    preferences.Write("kept.txt", {"old"});
    ::chmod(preferences.FilePath("kept.txt").c_str(), 0604);
    const bool written = fresh.WriteLines({"new"}) && kept.WriteLines({"new"});
    ::umask(mask);
    ASSERT_TRUE(written);
    const auto permissions = [&](const char* name) {
        // Zeroed so that a failed stat gives mode 0 and fails the comparison.
        struct stat status {};
        ::stat(preferences.FilePath(name).c_str(), &status);
        return status.st_mode & 0777;
    };
    // 0640 is 0666 with the mask's 027 bits cleared; kept.txt's 0604 would have become 0600 under
    // that mask, so 0604 shows that its mode was carried over.
    EXPECT_EQ(permissions("fresh.txt"), 0640u);
    EXPECT_EQ(permissions("kept.txt"), 0604u);
}

TEST(Files, WhatCannotBeReadOrWrittenSaysSo)
{
    PrivatePreferences preferences;
    const fw::FolderItem folder(preferences.Folder());
    EXPECT_EQ(folder.Child("missing.txt").ReadLines(10), std::nullopt);
    EXPECT_EQ(folder.ReadLines(10), std::nullopt) << "a folder is no text file";
    EXPECT_FALSE(folder.WriteLines({"x"}));
    preferences.Write("plain.txt", {"x"});
    // plain.txt is a regular file, so no folder can be made at plain.txt/; the write must fail and
    // leave the file's one line as it was.
    EXPECT_FALSE(folder.Child("plain.txt").Child("inside.txt").WriteLines({"y"}));
    EXPECT_EQ(preferences.Contents("plain.txt"), "x\n");
}

// Folder names the file system holds as they are, though they are no UTF-8.
struct ByteName {
    const char* name;
    std::string bytes;
};

// gtest prints parameters through PrintTo in failure messages; only the label is printed, never
// the raw bytes.
void PrintTo(const ByteName& row, std::ostream* out) { *out << row.name; }

class FolderNames : public ::testing::TestWithParam<ByteName> {};

TEST_P(FolderNames, AreMadeWrittenAndReadByteForByte)
{
    PrivatePreferences preferences;
    const std::string named = GetParam().bytes;
    // The odd name is the top folder, with two levels below it still to be made, so folder
    // creation as well as file writing must handle the raw bytes.
    const fw::FolderItem file = fw::FolderItem(preferences.FilePath(named)).Child("deeper").Child("lines.txt");
    EXPECT_FALSE(file.Exists());
    ASSERT_TRUE(file.WriteLines({"old"}));
    ASSERT_TRUE(file.WriteLines({"Grün", "new"}));
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.ReadLines(10), (Lines{"Grün", "new"}));
    EXPECT_EQ(preferences.Contents(named + "/deeper/lines.txt"), "Grün\nnew\n");
    // The root holding exactly the raw name shows that the folder was not made under a converted
    // spelling of it.
    EXPECT_EQ(preferences.Entries(), Lines{named}) << "no folder of another name is made";
    EXPECT_EQ(preferences.Entries(named + "/deeper"), Lines{"lines.txt"}) << "nothing is left beside the file";
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, FolderNames,
    ::testing::Values(ByteName{"Latin1", "caf\xe9-cfg"}, ByteName{"CutShortUtf8", "caf\xc3-cfg"},
                      ByteName{"LoneContinuationByte", "\x80-cfg"}),
    [](const ::testing::TestParamInfo<ByteName>& info) { return std::string(info.param.name); });

// Each row gives a label, the kind of node made at the path, and whether the path is a symlink to
// that node rather than the node itself.
const PathKind PathKinds[] = {
    {"RegularFile", FileKind::Regular, false},        {"SymlinkToRegularFile", FileKind::Regular, true},
    {"Fifo", FileKind::Fifo, false},                  {"SymlinkToFifo", FileKind::Fifo, true},
    {"Socket", FileKind::Socket, false},              {"Folder", FileKind::Folder, false},
    {"CharacterDevice", FileKind::CharacterDevice, false},
    {"SymlinkToCharacterDevice", FileKind::CharacterDevice, true},
};

class FilePaths : public ::testing::TestWithParam<PathKind> {};

TEST_P(FilePaths, OnlyARegularFileOrASymlinkToOneIsReadOrReplaced)
{
    const PathKind& c = GetParam();
    if (c.needsRoot() && ::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    PrivatePreferences preferences;
    const std::string path = preferences.FilePath("file.txt");
    ASSERT_TRUE(makeFileOfKind(c.kind, c.viaSymlink, path, "old\n"));
    const fw::FolderItem file(path);
    {
        HangGuard guard(std::string("reading a ") + c.name, 10);
        EXPECT_EQ(file.ReadLines(10), c.usable() ? std::optional<Lines>(Lines{"old"}) : std::nullopt);
    }
    EXPECT_EQ(file.WriteLines({"new"}), c.usable());
    // After the write attempt the node must be the same kind and still behind a symlink if it was,
    // so a fifo, socket, folder or device is never swapped for a regular file.
    EXPECT_EQ(kindAt(path), c.kind);
    EXPECT_EQ(isSymlink(path), c.viaSymlink) << "a symlink stays one";
    if (c.usable()) {
        EXPECT_EQ(file.ReadLines(10), Lines{"new"});
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilePaths, ::testing::ValuesIn(PathKinds),
                         [](const ::testing::TestParamInfo<PathKind>& info) { return std::string(info.param.name); });

}  // namespace
