/*
 * Checks a date type that counts 100-nanosecond ticks from the year 1, through its arithmetic,
 * patterns, parser and clock. Tests that read offsets or the present time run in a fixture that
 * fixes the zone. Results past either end of the calendar are held at that end.
 */
#include "base/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace {

// The sign in a POSIX TZ value counts westward, so EET-2 is two hours ahead of UTC. Without the
// second tzset the C library could keep this zone for later tests.
class TwoHoursEast : public testing::Test {
    void SetUp() override {
        setenv("TZ", "EET-2", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST(DateTime, CountsTicksFromYearOneAndStopsAtTheEdgesOfTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 30).AddHours(1).Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime().AddMinutes(-5), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime(INT64_MIN).ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, WritesPatternsOnBothClocks) {
    EXPECT_EQ(DateTime(2026, 3, 4, 0, 5, 6).ToString("hh:mm:ss tt"), "12:05:06 AM");
    EXPECT_EQ(DateTime(2026, 3, 4, 12, 5, 6).ToString("hh:mm:ss tt"), "12:05:06 PM");
    EXPECT_EQ(DateTime(2026, 3, 4, 21, 5, 6).ToString("HH:mm dd:MM:yyyy"), "21:05 04:03:2026");
}

TEST_F(TwoHoursEast, ReadsItsOwnTextAndTheFormsOfOtherWriters) {
    const DateTime time(2026, 3, 14, 21, 5, 6);
    // 14 cannot be a month, so 14/03 is read day first. The last two texts carry offsets:
    // 19:05:06Z plus 2 hours, and 13:35:06 plus 5:30 plus 2 hours, both give 21:05:06.
    for (const char* text :
         {"03/14/2026 21:05:06", "3/14/2026 9:05:06 PM", "14/03/2026 21:05:06", "14.3.2026 21:05:06",
          " 2026-03-14 21:05:06 ", "2026/3/14 21:05:06", "2026-03-14T19:05:06.000Z", "2026-03-14T13:35:06-05:30"}) {
        EXPECT_EQ(DateTime::TryParse(text), time) << text;
    }
    EXPECT_EQ(DateTime::TryParse(DateTime(2026, 3, 4).ToString()), DateTime(2026, 3, 4));
    EXPECT_EQ(DateTime::TryParse("04.03.2026"), DateTime(2026, 3, 4));
    EXPECT_EQ(DateTime::TryParse("1/1/0001 12:00:00 AM"), DateTime());
}

TEST_F(TwoHoursEast, NowIsOnTheLocalClock) {
    const auto local = [] { return DateTime(1970, 1, 1).AddSeconds(std::time(nullptr)).AddHours(2); };
    const DateTime before = local();
    const DateTime now = DateTime::Now();
    EXPECT_GE(now, before);
    // std::time drops the fraction of a second, so the upper bound needs some slack.
    EXPECT_LT(now, local().AddSeconds(2));
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "2026", "2026-02-30", "13/13/2026", "0000-01-01", "1/1/26", "2026-01-01 24:00",
                             "2026-01-01 10", "2026-01-01 10:00 sharp", "2026-01-01T10:00Zx", "99999999999-1-1"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

}  // namespace
