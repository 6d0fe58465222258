#include "HelpTestSupport.h"
#include "HelpText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::vector<std::string> TenHeadings = {
    "Introduction:", "Winning Patterns:", "Font Color Schemes:", "Game Play:",        "Sound:",
    "Voice:",        "Bingo Sheets:",     "Bingo References:",  "Game Preferences:", "Icon Credit:",
};

// The lines of the section under a heading.
std::vector<std::string> body(const std::string& heading)
{
    const std::vector<std::string> all = linesOf(HelpText::Text());
    auto line = std::find(all.begin(), all.end(), heading);
    std::vector<std::string> found;
    for (++line; line != all.end() && !line->empty(); ++line)
        found.push_back(*line);
    return found;
}

TEST(HelpText, TenSectionsStandUnderTheirHeadingsInOrderOneEmptyLineApart)
{
    const std::string& text = HelpText::Text();
    std::vector<std::string> headings;
    for (const HelpText::Range& heading : HelpText::Headings(text))
        headings.push_back(text.substr(heading.start, heading.length));
    EXPECT_EQ(headings, TenHeadings);
    const std::vector<std::string> all = linesOf(text);
    EXPECT_EQ(std::count(all.begin(), all.end(), ""), 9);
    for (const std::string& heading : TenHeadings)
        EXPECT_FALSE(body(heading).empty()) << heading;
}

TEST(HelpText, LinesAreSeparatedByCarriageReturnsAndTheLastHasNoBreak)
{
    const std::string& text = HelpText::Text();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.back(), '\r');
    EXPECT_EQ(text.find("\r\r\r"), std::string::npos);
}

TEST(HelpText, BingoSheetsHasAStatementALeadInAndTwoLetteredStepsIndentedByFiveBlanks)
{
    const std::vector<std::string> sheets = body("Bingo Sheets:");
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_NE(sheets[0].find("four unique, numbered bingo cards"), std::string::npos);
    EXPECT_EQ(sheets[2].substr(0, 8), "     a. ");
    EXPECT_EQ(sheets[3].substr(0, 8), "     b. ");
    EXPECT_NE(sheets[2].find("\"Print Batch Size\""), std::string::npos);
    EXPECT_NE(sheets[3].find("\"Print Vornalee Batch\""), std::string::npos);
}

TEST(HelpText, TheBodiesNameTheProductAndTheIconCreditNamesItsMaker)
{
    const std::string& text = HelpText::Text();
    EXPECT_NE(text.find("Vornalee calls the numbers"), std::string::npos);
    const std::vector<std::string> credit = body("Icon Credit:");
    ASSERT_EQ(credit.size(), 1u);
    EXPECT_NE(credit[0].find("icon"), std::string::npos);
    EXPECT_NE(credit[0].find("Qerv"), std::string::npos);
    for (const char* range : {"B 1-15", "I 16-30", "N 31-45", "G 46-60", "O 61-75"})
        EXPECT_NE(text.find(range), std::string::npos) << range;
}

TEST(HelpText, HeadingsAreFoundInAnyTextCountingCharactersNotBytes)
{
    struct Case {
        std::string text;
        std::vector<HelpText::Range> headings;
    };
    const Case cases[] = {
        {"A:\rbody\r\rB:\rmore", {{0, 2}, {9, 2}}},
        {"Long heading:\ra body\rof two lines\r\rNext:\rx", {{0, 13}, {35, 5}}},
        {"\xC3\x84:\r\xC3\xBC\r\rB:", {{0, 2}, {6, 2}}},
        {"A:\r\r\rB:", {{0, 2}, {5, 2}}},
        {"A:", {{0, 2}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpText::Headings(c.text), c.headings) << c.text;
}

}  // namespace
