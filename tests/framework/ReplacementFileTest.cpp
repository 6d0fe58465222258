#include "FolderItem.h"
#include "Graphics.h"
#include "PrivatePreferences.h"
#include "ScriptedPrinter.h"
#include "SpecialFiles.h"
#include "WriteProtected.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// A way the program puts a new file in the place of an earlier one: what it
// tells ("" where it wrote the file), how the file it writes starts, and
// what it tells where the system refused the file for the reason given.
struct Writer {
    const char* name;
    std::function<std::string(const std::string& path)> write;
    std::string start;
    std::function<std::string(const std::string& path, int error)> refusal;
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const std::string NotWritten = "not written";

const Writer Writers[] = {
    {"SettingsFile",
     [](const std::string& path) { return fw::FolderItem(path).WriteLines({"new"}) ? std::string() : NotWritten; },
     "new\n", [](const std::string&, int) { return NotWritten; }},
    {"PrintToFile",
     [](const std::string& path) {
         ScriptedPrinter printer(ScriptedPrinter::Answer::PdfFile, path);
         auto page = printer.OpenPrinterDialog();
         page->DrawString("new", 10, 20);
         return page->EndJob();
     },
     "%PDF-",
     [](const std::string& path, int error) {
         return "The file \"" + path + "\" could not be written: " + std::strerror(error);
     }},
};

class Replacing : public ::testing::TestWithParam<Writer> {
protected:
    // The path of an earlier file of the name, in the test's own folder.
    std::string earlierFile(const std::string& name) const
    {
        preferences.Write(name, {"old"});
        return preferences.FilePath(name);
    }
    void expectWritten(const std::string& name, const std::string& told) const
    {
        EXPECT_EQ(told, "") << GetParam().name;
        EXPECT_THAT(preferences.Contents(name).value_or(""), testing::StartsWith(GetParam().start));
        EXPECT_EQ(preferences.Entries(), Names{name}) << "nothing is left beside the file";
    }

    PrivatePreferences preferences;
};

// No file beside an earlier file whose name is as long as its folder takes,
// or nearly, can be named by adding to that name: it is replaced all the
// same.
TEST_P(Replacing, AFileWhoseNameIsAsLongAsItsFolderTakes)
{
    for (const LongName& longName : LongNames) {
        SCOPED_TRACE(longName.name);
        const std::string name = longNameIn(preferences.Folder(), longName);
        expectWritten(name, GetParam().write(earlierFile(name)));
        std::filesystem::remove(preferences.FilePath(name));
    }
}

// A run as root with the user's home must leave the user a file the user
// can still replace.
TEST_P(Replacing, AFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    constexpr uid_t Nobody = 65534;
    const std::string path = earlierFile("f");
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    expectWritten("f", GetParam().write(path));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, Nobody);
}

// A file the user has made read-only stays as it is, though the program may
// make files beside it, and though it runs with the rights to write it
// anyway (as root).
TEST_P(Replacing, AFileMadeReadOnlyIsToldAndLeftAsItWas)
{
    const std::string path = earlierFile("f");
    std::string told;
    {
        const WriteProtected readOnly(path);
        told = GetParam().write(path);
    }
    EXPECT_EQ(told, GetParam().refusal(path, EACCES));
    EXPECT_EQ(preferences.Contents("f"), "old\n");
    EXPECT_EQ(preferences.Entries(), Names{"f"});
}

INSTANTIATE_TEST_SUITE_P(Writers, Replacing, ::testing::ValuesIn(Writers),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

}  // namespace
