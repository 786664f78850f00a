/*
 * Checks on a headless host how lives come back with time, are spent and are capped. The fixture
 * launches the game and puts one countdown helper in a scene; the tests then write the shared
 * player record directly, call the helper or let host time run, and read the same record back. The
 * steps inside a test build on one another, so their order matters.
 */
#include <limits>

#include <gtest/gtest.h>

#include "data/game_state.h"
#include "flow/progress/life_countdown_helper.h"
#include "support/headless_host.h"

namespace {

class Lives : public testing::Test {
protected:
    Lives() {
        host.Launch();
        lives = SceneObject::Create("Lives").Add<LifeCountdownHelper>();
    }

    static UserData& Player() { return GameState::Player(); }
    static std::pair<int, int> LivesAndCountdown() { return {Player().currentLife, Player().currentLifeCountDown}; }

    HeadlessHost host;
    Ref<LifeCountdownHelper> lives;
};

TEST_F(Lives, RegenerateFromTheTimeAway) {
    struct Case {
        int lives;
        std::string stamp;
        int secondsPerLife;
        std::pair<int, int> expected;
    };
    const auto ago = [this](double seconds) { return host.Date().AddSeconds(-seconds).ToString(); };
    // The saved 100 seconds count: 400 away at 180 a life gives 2 lives with 40 over, so 12
    // becomes 14 and 100 falls to 60. Being away 150 earns none and the countdown reads 180. A
    // stamp in the future changes nothing, an unreadable one fills the lives, and a rate of 0 adds
    // none.
    const Case cases[] = {{12, ago(400), 180, {14, 60}}, {5, ago(10800), 180, {15, 0}}, {19, ago(400), 180, {19, 0}},
                          {0, ago(150), 180, {0, 180}},  {3, ago(-999), 180, {3, 100}}, {3, "never", 1, {15, 0}},
                          {3, ago(400), 0, {3, 0}}};
    for (const Case& test : cases) {
        Player().currentLife = test.lives;
        Player().currentLifeCountDown = 100;
        Player().updateTime = test.stamp;
        GameState::Config().lifeBySeconds = test.secondsPerLife;
        lives->Check(true);
        EXPECT_EQ(LivesAndCountdown(), test.expected) << test.lives << " since " << test.stamp;
    }
}

TEST_F(Lives, AreSpentOnlyWithoutUnlimitedTimeAndOnlyARewardExceedsTheMaximum) {
    Player().currentLife = 15;
    // At 15, adding 1 has no effect, so spending one leaves 14; adding 5 then passes the maximum
    // and gives 19.
    LifeCountdownHelper::AddLife(1);
    LifeCountdownHelper::ReduceLife();
    EXPECT_EQ(LivesAndCountdown(), std::pair(14, 180));
    LifeCountdownHelper::AddLife(5);
    EXPECT_EQ(LivesAndCountdown(), std::pair(19, 0));

    // The 1 is a minute: 30 seconds in, spending costs nothing, and after 61 it takes a life
    // again.
    LifeCountdownHelper::InfiniteLife(1);
    host.Run(30);
    LifeCountdownHelper::ReduceLife();
    EXPECT_EQ(Player().currentLife, 15);
    host.Run(31);
    LifeCountdownHelper::ReduceLife();
    EXPECT_EQ(Player().currentLife, 14);
}

TEST_F(Lives, StopAtTheLimitsOfTheirTypesWhateverTheSaveHeld) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr std::int64_t longest = std::numeric_limits<std::int64_t>::max();
    Player().currentLife = most;
    LifeCountdownHelper::AddLife(5);
    EXPECT_EQ(Player().currentLife, most);

    Player().infinityLifeCountDown = longest - 10;
    LifeCountdownHelper::InfiniteLife(most);
    EXPECT_GT(Player().infinityLifeCountDown, longest - 10);

    // Counting down from the other end.
    Player().infinityLifeCountDown = std::numeric_limits<std::int64_t>::min();
    // Wrapping below the minimum would make the time hugely positive, and spending would then be
    // free.
    host.Run(3);
    EXPECT_LE(Player().infinityLifeCountDown, 0);
    LifeCountdownHelper::ReduceLife();
    EXPECT_EQ(Player().currentLife, LifeCountdownHelper::fullLives - 1);
}

}  // namespace
