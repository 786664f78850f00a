// Every packaged song, played through the real input and the real road check.
#include <gmock/gmock.h>

#include "support/game/play_rig.h"

namespace {

using testing::IsEmpty;

constexpr std::uint32_t seeds[] = {1, 2, 3};

// Frame lengths are drawn between shortest and longest, in seconds; equal bounds give a steady
// rate.
struct FrameRate {
    const char* name;
    double shortest;
    double longest;
    bool isFineEnoughToBePerfect;
};

constexpr FrameRate frameRates[] = {
    {"60 frames a second", 1.0 / 60, 1.0 / 60, true},
    {"jittered frames", 0.008, 0.025, true},
    {"30 frames a second", 1.0 / 30, 1.0 / 30, false},
};

class PackagedSong : public testing::TestWithParam<TrackPtr> {
protected:
    static void ExpectToFinish(bool isAutoPlay, const FrameRate& rate, std::uint32_t seed) {
        SCOPED_TRACE(testing::Message() << rate.name << ", seed " << seed);
        PlayRig rig(seed);
        // The generator lives inside the mutable lambda and is seeded for each run, so a seed
        // gives the same sequence of frame lengths every time.
        rig.host.frameSeconds = [rate, generator = std::mt19937(seed)]() mutable {
            return std::uniform_real_distribution(rate.shortest, rate.longest)(generator);
        };
        rig.OpenSong(GetParam());
        rig.Player().isAutoPlay = isAutoPlay;
        SimulatedPlayer player(rig.host);
        player.StartRun();
        const RunResult result = rig.WaitForResult();

        EXPECT_EQ(result.stars, 3) << "fell at " << rig.Player().elapsedTime << " s";
        EXPECT_EQ(result.progressPercent, 100);
        EXPECT_THAT(rig.host.errors, IsEmpty());
        // At 30 frames a second the run must still finish with three stars, but its perfect count
        // and score are left unchecked.
        if (!rate.isFineEnoughToBePerfect) return;
        const auto turns = static_cast<int>(rig.Turns().size());
        EXPECT_EQ(rig.Player().perfectCount, turns);
        EXPECT_EQ(result.score, 2 * turns);
    }
};

INSTANTIATE_TEST_SUITE_P(, PackagedSong, testing::ValuesIn(PackagedSongs()),
                         [](const auto& song) { return song.param->id; });

TEST_P(PackagedSong, IsFinishedByAutoPlay) {
    for (const FrameRate& rate : frameRates) {
        for (const std::uint32_t seed : seeds) ExpectToFinish(true, rate, seed);
    }
}

TEST_P(PackagedSong, IsFinishedByTappingAtEveryTurnPoint) {
    for (const FrameRate& rate : frameRates) {
        for (const std::uint32_t seed : seeds) ExpectToFinish(false, rate, seed);
    }
}

TEST_P(PackagedSong, DropsAPlayerWhoMissesAJumpIntoTheGap) {
    for (const std::uint32_t seed : seeds) {
        PlayRig rig(seed);
        rig.OpenSong(GetParam());
        const std::vector<PlayerState> turns = rig.Turns();
        const auto jump = std::ranges::find_if(turns, &PlayerState::isJump);
        ASSERT_NE(jump, turns.end());

        SimulatedPlayer player(rig.host, {.missesJumps = true});
        player.StartRun();
        player.PlayToTheEnd();
        EXPECT_FALSE(rig.Player().isCompleted);
        // The fall must end between 0.5 and 1.2 units from the jump's point, which tells a drop
        // into this gap from a fall elsewhere.
        EXPECT_NEAR(glm::distance(rig.Player().Object().Position(), jump->point), 0.85f, 0.35f) << "seed " << seed;
    }
}

TEST_P(PackagedSong, ContinuesFromTheLastStarWithItsScoreAfterThePlayerHasStoppedTapping) {
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PlayRig rig(seed);
        rig.OpenSong(GetParam());
        PlayerController& run = rig.Player();
        // Seeds 1 and 3 fall after the second star, seed 2 after the first.
        const int stars = 1 + static_cast<int>(seed % 2);
        int starTile = 0;
        const PlayerState star = rig.Road().GetMapAtStar(stars, starTile)->playerState;
        const auto turnsBefore = std::ranges::count_if(rig.Turns(), [&](auto turn) { return turn.index < starTile; });

        // Tapping ends 8 percent past the star, so the star is already taken when the avatar
        // falls.
        SimulatedPlayer player(rig.host, {.stopsAtPercent = rig.Road().realCheckpointProcess[stars - 1] + 8});
        player.StartRun();
        const RunResult fall = rig.WaitForResult();
        ASSERT_EQ(fall.stars, stars);
        EXPECT_NEAR(fall.progressPercent, player.style.stopsAtPercent, 4);
        EXPECT_EQ(fall.score, 2 * player.taps);

        // False continues from the last star instead of the start. Place, clock and score must go
        // back to the star, not stay at the fall.
        run.EnableTouch(false);
        EXPECT_EQ(run.Object().Position(), star.point);
        EXPECT_EQ(run.elapsedTime, star.atTime);
        EXPECT_EQ(run.currentScore, 2 * turnsBefore);
        // The star's own turn is in the perfect count but not in the score: 10 turns before the
        // star give 20 points and a count of 11.
        EXPECT_EQ(run.perfectCount, turnsBefore + 1);

        player.style = {};
        player.StartRun();
        EXPECT_EQ(rig.WaitForResult().stars, 3);
        // The continued run adds to the restored count, so the total comes out right only if no
        // turn is lost or counted twice.
        EXPECT_EQ(run.perfectCount, std::ssize(rig.Turns()));
    }
}

TEST(FirstSong, IsMostlyFinishedByAPlayerWhoTapsByEye) {
    constexpr int runs = 30;
    int finished = 0;
    for (std::uint32_t seed = 1; seed <= runs; ++seed) {
        PlayRig rig(seed);
        rig.OpenSong(PackagedSongs().front());
        SimulatedPlayer player(rig.host, {.scatterSeconds = 0.03, .seed = seed});
        player.StartRun();
        player.PlayToTheEnd();
        finished += rig.Player().isCompleted;
        // Fewer perfect taps than taps shows that the scatter reaches the input; without it the
        // share of finished runs would say nothing about a human player.
        EXPECT_LT(rig.Player().perfectCount, player.taps) << "the scatter has no effect";
    }
    // At least 27 of the 30 runs must finish.
    EXPECT_GE(finished, runs * 9 / 10);
}

}  // namespace
