#include "ClockService.h"
#include "Date.h"
#include "ScriptedClock.h"
#include "Seam.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// 7 March 2026, 16:05 in the local time zone.
const auto Afternoon = ScriptedClock::LocalTime(2026, 3, 7, 16, 5);

class Dates : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(Dates, ShortTimeAndDateFollowTheUsersLocale)
{
    struct Case {
        const char* locale;
        std::string time;
        std::string date;
    };
    const Case cases[] = {
        {"en_US", "4:05 PM", "3/7/26"},
        {"de_DE", "16:05", "07.03.26"},
        {"en_GB", "16:05", "07/03/2026"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.locale));
        const fw::Date date(Afternoon);
        EXPECT_EQ(date.ShortTime(), c.time) << c.locale;
        EXPECT_EQ(date.ShortDate(), c.date) << c.locale;
    }
}

TEST_F(Dates, ANewDateIsTheClocksNow)
{
    QLocale::setDefault(QLocale("de_DE"));
    ScriptedClock clock(Afternoon);
    fw::ScopedSeam<fw::ClockService> seam(clock);
    clock.Advance(std::chrono::minutes(70));
    EXPECT_EQ(fw::Date().ShortTime(), "17:15");
}

}  // namespace
