/*
 * Checks two extras: a difficulty table that is eased between key points and scaled to a range,
 * and an egg hunt whose finds outlive a restart. Each test launches its own host.
 */
#include <gmock/gmock.h>

#include "gameplay/extras/eggs_event_helper.h"
#include "gameplay/extras/game_difficult.h"
#include "support/headless_host.h"

namespace {

using testing::ElementsAre;

TEST(DifficultyTable, EasesBetweenItsKeyPointsAndScalesToARange) {
    HeadlessHost host;
    host.Launch();
    // Has to come before setup: an empty table answers 0 and logs a hint.
    EXPECT_EQ(GameDifficult::getValueByStage(1, 0, 10, 0), 0);
    EXPECT_TRUE(host.HasLogged("Please run setup first!"));

    const std::vector<StageLevel> points{{0, 1, EasingMode::INOUT, EasingType::Linear},
                                         {2, 3, EasingMode::OUT, EasingType::Quadratic},
                                         {4, 7, EasingMode::IN, EasingType::Cubic},
                                         {6, 15}};
    // Each gap gains its eased midpoint: linear 1 to 3 gives 2, quadratic out 3 + 4 * 0.75 = 6,
    // cubic in 7 + 8 * 0.125 = 8.
    EXPECT_THAT(StageDifficult::processStageLevel(points), ElementsAre(1, 2, 3, 6, 7, 8, 15));
    GameDifficult::setup(points);
    // Stage 1 has level 2 of at most 15, so 2 / 15 * 10 = 1.33, kept to one decimal.
    EXPECT_FLOAT_EQ(GameDifficult::getValueByStage(1, 0, 10, 1), 1.3f);
    EXPECT_THAT(GameDifficult::getValueByPercent(99, 0, 12, {points[0], points[1]}, 0), ElementsAre(4, 6));
}

TEST(EggHunt, RemembersItsEggsAcrossLaunches) {
    HeadlessHost host;
    const auto scene = [] { SceneObject::Create("Eggs").Add<EggsEventHelper>(); };
    host.Launch(scene);
    EXPECT_EQ(EggsEventHelper::instance()->TakeEgg("first"), 0);
    host.Kill();

    // The second launch builds a new helper, so the instance is fetched again.
    host.Launch(scene);
    EggsEventHelper& eggs = *EggsEventHelper::instance();
    EXPECT_FALSE(eggs.IsStageValid("first"));
    EXPECT_EQ(eggs.CurrentProgress(), 40);
    for (const char* song : {"b", "c", "d", "e", "f"}) eggs.TakeEgg(song);
    EXPECT_EQ(eggs.CurrentProgress(), 1000);
}

}  // namespace
