/*
 * Checks the free text and number helpers: Val, Int, Str and Format for numbers, and Len, Left,
 * Right, Mid, InStr and NthField for pieces of text counted in characters.
 */
#include "Text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Text, ValReadsTheLeadingNumberAndZeroForNone)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"21084", 21084}, {"  42", 42}, {"-7", -7}, {"3.75", 3.75}, {"12abc", 12},
                 {"", 0},          {"abc", 0},  {"True", 0}, {"1e3", 1000}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fw::Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, IntTruncatesTowardZero)
{
    EXPECT_EQ(fw::Int(2.9), 2);
    EXPECT_EQ(fw::Int(-2.9), -2);
    EXPECT_EQ(fw::Int(250.8), 250);
}

TEST(Text, IntOfAValueBeyondTheIntegerRangeGivesTheNearestEnd)
{
    // Values past the int range are clamped rather than overflowing, and a value just under the
    // top truncates to the top itself.
    EXPECT_EQ(fw::Int(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(fw::Int(-99999999999.0), std::numeric_limits<int>::min());
    EXPECT_EQ(fw::Int(2147483647.9), 2147483647);
}

TEST(Text, StrWritesWholeNumbersWithoutDecimals)
{
    EXPECT_EQ(fw::Str(42LL), "42");
    EXPECT_EQ(fw::Str(-3LL), "-3");
    EXPECT_EQ(fw::Str(10.0), "10");
    // 35.0 - 29.9 is not exactly 5.1 in binary floating point; Str must still write "5.1".
    EXPECT_EQ(fw::Str(35.0 - 299 / 10.0), "5.1");
    EXPECT_EQ(fw::Str(29.9), "29.9");
}

TEST(Text, FormatWithHashesGivesThePlainNumber)
{
    EXPECT_EQ(fw::Format(1, "########"), "1");
    EXPECT_EQ(fw::Format(12345678, "########"), "12345678");
    // A number wider than the hash pattern is written whole, not cut to eight digits.
    EXPECT_EQ(fw::Format(123456789, "########"), "123456789");
    EXPECT_EQ(fw::Format(0, "########"), "0");
    EXPECT_EQ(fw::Format(-5, "########"), "-5");
    // A '0' pads with zeros, so 7 in "000" gives "007"; "#.##" rounds to two decimals.
    EXPECT_EQ(fw::Format(7, "000"), "007");
    EXPECT_EQ(fw::Format(3.14159, "#.##"), "3.14");
}

TEST(Text, PiecesOfTextCountCharacters)
{
    EXPECT_EQ(fw::Len("Bingo"), 5);
    // Counts characters, not the bytes of their encoding.
    EXPECT_EQ(fw::Len("Ünï"), 3);
    EXPECT_EQ(fw::Left("42", 1), "4");
    EXPECT_EQ(fw::Right("42", 1), "2");
    EXPECT_EQ(fw::Left("7", 3), "7");
    // Positions are 1-based: from the third character, four characters; without a length Mid takes
    // the rest from the sixth.
    EXPECT_EQ(fw::Mid("Vornalee", 3, 4), "rnal");
    EXPECT_EQ(fw::Mid("Vornalee", 6), "lee");
    // Returns the 1-based position, searching from the given start; 0 means not found.
    EXPECT_EQ(fw::InStr("1.2.3", "."), 2);
    EXPECT_EQ(fw::InStr("1.2.3", ".", 3), 4);
    EXPECT_EQ(fw::InStr("123", "x"), 0);
    EXPECT_EQ(fw::NthField("1.2.3", ".", 2), "2");
    // Fields are 1-based; asking past the last gives an empty string.
    EXPECT_EQ(fw::NthField("1.2.3", ".", 4), "");
}

}  // namespace
