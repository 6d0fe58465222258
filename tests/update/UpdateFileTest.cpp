#include "Maker.h"
#include "UpdateFile.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

struct ValueCase {
    const char* what;
    std::string text;
    std::string name;
    std::string value;
};

void PrintTo(const ValueCase& value, std::ostream* out) { *out << value.what; }

// Letters and digits only, as a test's name must be.
std::string testName(const std::string& text)
{
    std::string name;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

class ValuesBetweenTags : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValuesBetweenTags, AreTheExactTextOfTheFirstElementOfTheName)
{
    EXPECT_EQ(UpdateFile::returnValue(GetParam().text, GetParam().name), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    UpdateFile, ValuesBetweenTags,
    ::testing::Values(
        ValueCase{"plain", "<CurrentVersion>1.2.0</CurrentVersion>", "CurrentVersion", "1.2.0"},
        ValueCase{"first of two", "<Free>Yes</Free><Free>No</Free>", "Free", "Yes"},
        ValueCase{"blanks and line breaks kept", "<Description>\n  Faster calls.\n\n  More patterns.  \n</Description>",
                  "Description", "\n  Faster calls.\n\n  More patterns.  \n"},
        ValueCase{"inside other markup, any order",
                  "<?xml version=\"1.0\"?><update><Free>No</Free><x><CurrentVersion>2.0.1</CurrentVersion></x></update>",
                  "CurrentVersion", "2.0.1"},
        ValueCase{"nothing decoded", "<Description>Tom &amp; Jerry</Description>", "Description", "Tom &amp; Jerry"},
        ValueCase{"empty element", "<Free></Free>", "Free", ""},
        ValueCase{"end tag searched after the start tag", "</Free><Free>Yes</Free>", "Free", "Yes"},
        ValueCase{"other names ignored", "<FreeTrial>Yes</FreeTrial><Free>No</Free>", "Free", "No"},
        ValueCase{"no start tag", "<Description>x</Description>", "Free", ""},
        ValueCase{"no end tag", "<Free>Yes", "Free", ""},
        ValueCase{"accented text before the tag", "<Description>Bingo \u00e9t\u00e9</Description><Free>Yes</Free>", "Free",
                  "Yes"}),
    [](const auto& info) { return testName(info.param.what); });

struct VersionCase {
    std::string version;
    bool current;
};

void PrintTo(const VersionCase& version, std::ostream* out) { *out << '"' << version.version << '"'; }

class VersionsAgainst120 : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionsAgainst120, AreCurrentOnlyWhenTheFirstThreeFieldsEqualAsNumbers)
{
    EXPECT_EQ(UpdateFile::IsCurrent(GetParam().version, 1, 2, 0), GetParam().current) << GetParam().version;
}

INSTANTIATE_TEST_SUITE_P(UpdateFile, VersionsAgainst120,
                         ::testing::Values(VersionCase{"1.2.0", true}, VersionCase{"1.02.00", true},
                                           VersionCase{"1.2", true}, VersionCase{"1.2.0.9", true},
                                           VersionCase{" 1.2.0 ", true}, VersionCase{"1.1.9", false},
                                           VersionCase{"1.2.1", false}, VersionCase{"2.2.0", false},
                                           VersionCase{"1.3", false}, VersionCase{"", false},
                                           VersionCase{"one.two.zero", false}, VersionCase{"1.2.0beta", true}),
                         [](const auto& info) { return "V" + std::to_string(info.index) + testName(info.param.version); });

TEST(UpdateFile, AFileWithoutNumbersIsCurrentOnlyForVersionZero)
{
    EXPECT_TRUE(UpdateFile::IsCurrent("", 0, 0, 0));
    EXPECT_TRUE(UpdateFile::IsCurrent("<html>", 0, 0, 0));
}

TEST(UpdateFile, TheNewVersionMessageNamesBothVersionsAndTheKindOfUpgrade)
{
    EXPECT_EQ(UpdateFile::NewVersionMessage("1.3.0", "1.2.0", true),
              "Version 1.3.0 is now available. (You are using version 1.2.0.) This is a free upgrade. "
              "Would you like to automatically download this update (using your web browser)?");
    EXPECT_EQ(UpdateFile::NewVersionMessage("1.1.9", "1.2.0", false),
              "Version 1.1.9 is now available. (You are using version 1.2.0.) This is a paid upgrade. "
              "Would you like to automatically download the trial version (using your web browser)?");
}

TEST(UpdateFile, TheErrorMessageEndsWithTheCodeAndItsSign)
{
    const std::string start = "There was a communication error with the website. Please try again later. (Code: ";
    EXPECT_EQ(UpdateFile::CommunicationErrorMessage(1), start + "1)");
    EXPECT_EQ(UpdateFile::CommunicationErrorMessage(-5), start + "-5)");
    EXPECT_EQ(UpdateFile::CommunicationErrorMessage(299), start + "299)");
}

TEST(UpdateFile, AddressesDeriveFromTheMakersHost)
{
    EXPECT_EQ(UpdateFile::Address(), "http://" + Maker::WebAddress + "/Updates/vornalee.xml");
    EXPECT_EQ(UpdateFile::DownloadAddress(), "https://" + Maker::WebAddress + "/Downloads/");
    EXPECT_EQ(UpdateFile::startTag("Free"), "<Free>");
    EXPECT_EQ(UpdateFile::endTag("Free"), "</Free>");
}

}  // namespace
