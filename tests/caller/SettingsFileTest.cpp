/*
 * Tests the settings file: ten lines in a fixed order (sound as True or False, three numbers, the
 * font colour and five letters), read back from lines without checks, and its location under the
 * XDG base directory rules. PrintTo sits in the SettingsFile namespace so that gtest finds it by
 * argument-dependent lookup and prints whole Settings in failure messages. Both parameterised
 * suites name each case by its name field.
 */
#include "ScopedVariable.h"
#include "SettingsFile.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>

namespace SettingsFile {

void PrintTo(const Settings& s, std::ostream* out)
{
    *out << "{" << s.sound << ", " << s.speed << ", " << s.cardNumber << ", " << s.batchSize << ", \""
         << s.fontColor << "\"";
    // The letters follow the five scalar fields, in the order they are written.
    for (const std::string& letter : s.letters)
        *out << ", \"" << letter << "\"";
    *out << "}";
}

}  // namespace SettingsFile

namespace {

using Lines = std::vector<std::string>;
using SettingsFile::Settings;

const Module1::LetterSet BINGO = {"B", "I", "N", "G", "O"};
// What Read gives for letter lines that are missing.
const Module1::LetterSet NoLetters = {"", "", "", "", ""};

TEST(SettingsFile, TheDefaultsAreTheTenLinesOfAFirstStart)
{
    EXPECT_EQ(SettingsFile::Lines(SettingsFile::Defaults()),
              (Lines{"True", "21084", "1", "1", "Blue", "B", "I", "N", "G", "O"}));
    // The file name every location below ends in.
    EXPECT_STREQ(SettingsFile::FileName, "vornalee1.txt");
}

TEST(SettingsFile, WritesEveryValueAsItStandsAndReadsItBack)
{
    // A negative number, an empty letter, two characters and a non-ASCII letter must all be
    // written unchanged and read back equal.
    const Settings settings{false, 16000, -7, 7, "Pink", {"", "XY", "N", "ü", "O"}};
    const Lines lines = SettingsFile::Lines(settings);
    EXPECT_EQ(lines, (Lines{"False", "16000", "-7", "7", "Pink", "", "XY", "N", "ü", "O"}));
    EXPECT_EQ(SettingsFile::Read(lines), settings);
}

struct ReadCase {
    const char* name;
    Lines lines;
    Settings read;
};

class ReadingLines : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingLines, TakesEachLineAsItStandsWithoutChecks)
{
    // By the cases: "False" or an empty line is false; missing lines read as 0 or empty; a number
    // is its leading numeric part, truncated toward zero and clamped to the int range.
    EXPECT_EQ(SettingsFile::Read(GetParam().lines), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingLines,
    ::testing::Values(
        ReadCase{"SoundFalse", {"False", "1", "2", "3", "Red", "A", "B", "C", "D", "E"},
                 {false, 1, 2, 3, "Red", {"A", "B", "C", "D", "E"}}},
        ReadCase{"SoundEmpty", {"", "1", "2", "3", "Red", "A", "B", "C", "D", "E"},
                 {false, 1, 2, 3, "Red", {"A", "B", "C", "D", "E"}}},
        ReadCase{"MissingLinesAreEmpty", {"True", "16000", "9"}, {true, 16000, 9, 0, "", NoLetters}},
        ReadCase{"NoLinesAtAll", {}, {false, 0, 0, 0, "", NoLetters}},
        ReadCase{"NonNumbersAreZero", {"True", "fast", "next", "many", "Blue", "B", "I", "N", "G", "O"},
                 {true, 0, 0, 0, "Blue", BINGO}},
        ReadCase{"FractionsAreTruncated", {"True", "16000.9", "12.7", "-3.5", "Blue", "B", "I", "N", "G", "O"},
                 {true, 16000, 12, -3, "Blue", BINGO}},
        ReadCase{"LeadingNumberOfAText", {"True", " 7000 ms", "5x", "20 sheets", "Blue", "B", "I", "N", "G", "O"},
                 {true, 7000, 5, 20, "Blue", BINGO}},
        ReadCase{"NumbersBeyondTheIntegerRangeStopAtItsEnds",
                 {"True", "1e30", "99999999999", "-99999999999", "Blue", "B", "I", "N", "G", "O"},
                 {true, INT_MAX, INT_MAX, INT_MIN, "Blue", BINGO}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// HOME and XDG_CONFIG_HOME as a case sets them; nothing unsets one.
struct PlaceCase {
    const char* name;
    std::optional<QByteArray> home;
    std::optional<QByteArray> configHome;
    std::string folder;
};

// Prints only the case name, so that a failure names the case rather than the bytes of its
// variables.
void PrintTo(const PlaceCase& place, std::ostream* out) { *out << place.name; }

std::string userDatabaseHome()
{
    const passwd* entry = ::getpwuid(::getuid());
    // Falls back to an empty home when the user database has no entry for this user.
    return entry ? entry->pw_dir : "";
}

class SettingsPlaces : public ::testing::TestWithParam<PlaceCase> {};

// Wherever the program is started, the file is the same one, so that the
// next card number read is the one last saved.
TEST_P(SettingsPlaces, FollowTheXDGBaseDirectoryRules)
{
    const ScopedVariable home("HOME", GetParam().home);
    const ScopedVariable configHome("XDG_CONFIG_HOME", GetParam().configHome);
    // By the cases: an absolute XDG_CONFIG_HOME is used as is; an empty or relative one gives
    // HOME/.config; a missing, empty or relative HOME gives the user database home instead; bytes
    // outside ASCII pass through unchanged.
    EXPECT_EQ(SettingsFile::Location().Path(), GetParam().folder + "/vornalee1.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPlaces,
    ::testing::Values(PlaceCase{"ConfigHome", "/home/ann", "/srv/ann/settings", "/srv/ann/settings"},
                      PlaceCase{"NoConfigHome", "/home/ann", std::nullopt, "/home/ann/.config"},
                      PlaceCase{"EmptyConfigHome", "/home/ann", "", "/home/ann/.config"},
                      PlaceCase{"RelativeConfigHome", "/home/ann", "settings", "/home/ann/.config"},
                      PlaceCase{"NoHome", std::nullopt, std::nullopt, userDatabaseHome() + "/.config"},
                      PlaceCase{"EmptyHome", "", std::nullopt, userDatabaseHome() + "/.config"},
                      PlaceCase{"RelativeConfigHomeAndNoHome", std::nullopt, "settings",
                                userDatabaseHome() + "/.config"},
                      PlaceCase{"RelativeHome", "relhome", std::nullopt, userDatabaseHome() + "/.config"},
                      PlaceCase{"RelativeHomeAndRelativeConfigHome", "relhome", "settings",
                                userDatabaseHome() + "/.config"},
                      // "café" with its é as the one byte Latin-1 gives it
                      PlaceCase{"ConfigHomeInLatin1", "/home/ann", "/srv/caf\xe9-cfg", "/srv/caf\xe9-cfg"},
                      PlaceCase{"HomeInLatin1", "/home/caf\xe9", std::nullopt, "/home/caf\xe9/.config"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(SettingsFile, TheDefaultLettersAreBINGOExactly)
{
    EXPECT_TRUE(SettingsFile::AreDefaultLetters(BINGO));
    // Only B, I, N, G, O in that order counts; another set, an empty letter or the reversed order
    // does not.
    EXPECT_FALSE(SettingsFile::AreDefaultLetters({"A", "B", "C", "D", "E"}));
    EXPECT_FALSE(SettingsFile::AreDefaultLetters({"B", "I", "N", "G", ""}));
    EXPECT_FALSE(SettingsFile::AreDefaultLetters({"O", "G", "N", "I", "B"}));
}

}  // namespace
