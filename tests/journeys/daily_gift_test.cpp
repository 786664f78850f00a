/*
 * Plays the daily gift by setting the date, launching and reading the button, the popup and the
 * lives' countdown. The gift falls due at eight in the evening, and a claim gives 15 minutes of
 * unlimited lives. Several tests launch more than once, and what one session saved decides what
 * the next one shows.
 */
#include "engine/render/particle_system.h"
#include "flow/gift/gift_helper.h"
#include "flow/gift/particle_lock_at.h"
#include "journeys/journey.h"

namespace {

using State = UIAnimation::State;
using testing::EndsWith;
using testing::MatchesRegex;

class DailyGift : public Journey {
protected:
    void LaunchAt(DateTime date) {
        // A running game has to end before the date moves, so that the new session starts at the
        // new time.
        if (game.IsLaunched()) game.Quit();
        game.SetDate(date);
        game.LaunchToSongList();
    }
    std::string ButtonText() { return game.WaitFor("GiftStatus").Text(); }
    void WaitForPopup(State state) {
        game.RunUntil([state] { return GiftHelper::PopupState() == state; });
    }
    void OpenPopup() {
        game.WaitFor("GiftButton").Click();
        WaitForPopup(State::IsShow);
    }
    // The countdown is in seconds: 900 of them read as 15 minutes.
    static double UnlimitedMinutes() { return static_cast<double>(GameRig::Record().infinityLifeCountDown) / 60; }
};

TEST_F(DailyGift, CountsDownIsClaimedAndIsDueAgainTheNextDay) {
    LaunchAt({2026, 3, 14, 19, 30});
    // Half an hour is left at 19:30, and the launch itself uses up some of it, hence 29 minutes
    // and any seconds.
    EXPECT_THAT(ButtonText(), MatchesRegex("HAPPY TIME\n29:[0-9]{2}"));

    LaunchAt({2026, 3, 14, 19, 59});
    OpenPopup();
    game.WaitFor("GiftClaimButton").Click();
    game.Run(1);
    // It is still before eight, so the click must grant nothing. The 60 seconds that follow carry
    // the open popup past the due time.
    EXPECT_LE(UnlimitedMinutes(), 0);
    game.Run(60);
    EXPECT_THAT(game.WaitFor("GiftClaimButton").Text(), EndsWith("Get free lives"));
    game.WaitFor("GiftClaimButton").Click();
    // Neither way out of the popup may cut the claim short.
    game.Press(Key::Escape);
    ControlHandle(game, game.Find("GiftCloseButton")).Click();
    WaitForPopup(State::IsHide);
    EXPECT_NEAR(UnlimitedMinutes(), 15, 0.2);

    LaunchAt({2026, 3, 14, 21, 0});
    // From 21:00 to eight the next evening is 23 hours, less the launch.
    EXPECT_THAT(ButtonText(), MatchesRegex("HAPPY TIME\n22:59:[0-9]{2}"));
    LaunchAt({2026, 3, 16, 9, 0});
    EXPECT_THAT(ButtonText(), EndsWith("Get free lives"));
}

TEST_F(DailyGift, TheStoredDueTimeReadsBackAsEightInTheEvening) {
    game.LaunchToSongList();
    // Steps of nine days visit 41 dates across the year, so both halves of a daylight saving
    // change are met where the time zone has one.
    for (DateTime day(2026, 1, 1); day.Year() == 2026; day = day.AddDays(9)) {
        game.SetDate(day.AddHours(9));
        GiftHelper::ResetGiftData(true);
        GiftHelper::GiftData();
        GiftHelper::ResetGiftData(false);
        EXPECT_EQ(GiftHelper::GiftData().dateTimeClamp.ToString(), day.AddHours(20).ToString());
    }
}

TEST_F(DailyGift, TheHeartsOfAClaimFlyToTheLivesLabel) {
    // The game first runs before eight, so the gift falls due between the two launches.
    LaunchAt({2026, 3, 14, 19, 0});
    LaunchAt({2026, 3, 14, 20, 10});
    OpenPopup();
    game.WaitFor("GiftClaimButton").Click();
    ParticleLockAt& hearts = *GiftHelper::instance()->particleInfinityLive;
    game.RunUntil([&] { return hearts.mSystem->ParticleCount() > 15; });

    // Particle positions are relative to the hearts' object, so the target is brought into the
    // same space.
    const Vec2 goal(hearts.target->Position() - hearts.Object().Position());
    while (hearts.mSystem->ParticleCount() > 0) {
        for (const Particle& heart : hearts.mSystem->Particles()) {
            // A heart may be anywhere until its last 0.03 seconds, then it must be within one unit
            // of the goal. Every frame is checked, since a dead heart leaves the list.
            ASSERT_TRUE(heart.remainingLifetime > 0.03f || glm::length(heart.position - goal) < 1);
        }
        game.Step();
    }
}

TEST_F(DailyGift, ItsNotificationOpensAPopupThatWaitsForTheClaim) {
    LaunchAt({2026, 3, 14, 19, 0});
    game.Quit();
    const auto& scheduled = game.services.notifications.scheduled;
    const auto notification = std::ranges::find(scheduled, "Happy Time!", &LocalNotification::title);
    ASSERT_NE(notification, scheduled.end());
    EXPECT_EQ(notification->fireTime, DateTime(2026, 3, 14, 20));

    // The intent must be in place before the launch, which then has to open the popup without a
    // click on the gift button.
    game.services.notifications.openingIntent = *notification;
    LaunchAt({2026, 3, 14, 20, 1});
    WaitForPopup(State::IsShow);
    game.Press(Key::Escape);
    game.Run(1);
    game.WaitFor("GiftClaimButton").Click();
    WaitForPopup(State::IsHide);
    EXPECT_NEAR(UnlimitedMinutes(), 15, 0.2);
}

TEST_F(DailyGift, ANotificationsPayloadKeepsItsForm) {
    LaunchAt({2026, 3, 14, 21, 0});
    // At 21:00 that day's eight o'clock has passed, so the due time is the next evening's.
    const std::string due = std::to_string(DateTime(2026, 3, 15, 20).Ticks());
    EXPECT_EQ(GiftData("can_can", GiftData::GiftType::Stage, 0, 0).ToJson(),
              R"({"type":0,"id":"can_can","title":"!?","value":15,"timeClamp":)" + due + R"(,"canCamp":false})");
    EXPECT_FALSE(GiftData::FromJson("gift"));
}

}  // namespace
