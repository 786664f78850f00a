/*
 * Moves the host's clock by hand and checks the times that TimeUtils reports.
 */
#include "data/time_utils.h"

#include <gtest/gtest.h>

#include "support/headless_host.h"

TEST(TimeUtils, MeasuresEachMilestoneFromTheStartAndFromTheOneBefore) {
    HeadlessHost host;
    host.Launch();
    TimeUtils::LogTime(false, "Splash");
    EXPECT_EQ(TimeUtils::LogMes(), "[TIMER - SPLASH] - 10:00:00 14/03/2026");

    host.StepBy(1.5);
    TimeUtils::LogTime(false, "Main");
    host.StepBy(0.75);
    TimeUtils::LogTime(false, "");
    // The empty name leaves MAIN as the label: 1.5 + 0.75 s since the start, 0.75 s since Main.
    EXPECT_EQ(TimeUtils::LogMes(), "[TIMER - MAIN] - 2.250 - 0.750s  - 10:00:02 14/03/2026");
    EXPECT_EQ(TimeUtils::TimeSpan().TotalSeconds(), 2.25);

    TimeUtils::LogTime(true, "Again");
    EXPECT_EQ(TimeUtils::TimeSpan(), TimeSpan());
}
