#include "CallRules.h"

#include <gtest/gtest.h>

namespace {

struct SpeedCase {
    int slider;
    int period;
    const char* label;
};

class SpeedTable : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTable, PeriodAndLabelFollowTheSlider)
{
    const SpeedCase& c = GetParam();
    EXPECT_EQ(CallRules::PeriodFor(c.slider), c.period);
    EXPECT_EQ(CallRules::SpeedText(c.slider), c.label);
}

INSTANTIATE_TEST_SUITE_P(EveryRowOfTheSpeedTable, SpeedTable,
                         ::testing::Values(SpeedCase{1000, 30000, "30 Sec"}, SpeedCase{1050, 29950, "30 Sec"},
                                           SpeedCase{1100, 29900, "29.9 Sec"}, SpeedCase{7000, 24000, "24 Sec"},
                                           SpeedCase{11000, 20000, "20 Sec"}, SpeedCase{16000, 15000, "15 Sec"},
                                           SpeedCase{21084, 9916, "10 Sec"}, SpeedCase{25950, 5050, "5.1 Sec"},
                                           SpeedCase{26000, 5000, "5 Sec"}));

TEST(SpeedLabel, RoundsTheIntervalUpToTheNextTenthEverywhere)
{
    for (int slider = 1000; slider <= 26000; slider += 7) {
        const int tenths = 300 - (slider - 1000) / 100;
        const std::string whole = std::to_string(tenths / 10);
        const std::string expected = tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
        ASSERT_EQ(CallRules::SpeedText(slider), expected + " Sec") << "slider " << slider;
    }
}

struct CallCase {
    const char* letter;
    int number;
    const char* shown;
    const char* spoken;
};

class CallTexts : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallTexts, ShownAndSpoken)
{
    const CallCase& c = GetParam();
    EXPECT_EQ(CallRules::CallText(c.letter, c.number), c.shown);
    EXPECT_EQ(CallRules::SpokenText(c.letter, c.number), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Examples, CallTexts,
                         ::testing::Values(CallCase{"N", 42, "N 42", "N-42. N4,2"},
                                           CallCase{"B", 7, "B 7", "B-7. B,7"},
                                           CallCase{"B", 1, "B 1", "B-1. B,1"},
                                           CallCase{"B", 10, "B 10", "B-10. B1,0"},
                                           CallCase{"O", 75, "O 75", "O-75. O7,5"},
                                           CallCase{"XY", 61, "XY 61", "XY-61. XY6,1"}));

}  // namespace
