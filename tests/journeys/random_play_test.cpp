// KITE_RANDOM_PLAY="<first seed> <number of seeds> <simulated minutes each>" lengthens this, or repeats one seed;
// KITE_ECHO=1 shows every action among the game's log.
#include <cstdio>
#include <cstdlib>

#include "journeys/journey.h"
#include "support/game/random_player.h"

namespace {

struct Plan {
    // The defaults give seeds 1 and 2, one odd and one even, so both kinds of start are played.
    int firstSeed = 1;
    int seeds = 2;
    int minutes = 8;
};

Plan PlanOfThisRun() {
    Plan plan;
    const char* wish = std::getenv("KITE_RANDOM_PLAY");
    // Fields are filled in order up to the first that cannot be read: "7" sets the first seed and
    // leaves 2 seeds of 8 minutes.
    if (wish) std::sscanf(wish, "%d %d %d", &plan.firstSeed, &plan.seeds, &plan.minutes);
    return plan;
}

void PassTheFirstSongs(UserData& record) {
    for (int row = 1; row <= 6; ++row) {
        record.stages[row]->unlock = 1;
        record.stages[row]->rank = 2;
        record.stages[row]->totalPlay = 15;
    }
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NothingIsLostAndNothingGetsStuck) {
    GameRig game;
    // Even seeds begin with six songs passed, odd ones with nothing stored.
    if (GetParam() % 2 == 0) game.StoreProgress(PassTheFirstSongs);
    RandomPlayer player(game, GetParam());
    const std::string fault = player.Play(PlanOfThisRun().minutes * 60);
    EXPECT_TRUE(fault.empty()) << fault;

    // A player that never reached a song would find no fault either.
    EXPECT_GT(player.seen["SongButton"], 0) << "The player has got nowhere";
    for (const auto& [what, count] : player.seen) RecordProperty(what, count);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay,
                         testing::Range(PlanOfThisRun().firstSeed, PlanOfThisRun().firstSeed + PlanOfThisRun().seeds),
                         testing::PrintToStringParamName());

}  // namespace
