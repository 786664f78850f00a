/*
 * Checks how a list of note times becomes a playable road: a song's index gives a level, the level
 * gives totals, the totals are spread over segments of the song as quotas, and the quotas pick the
 * notes that get jumps, narrow pieces and camera moves. Most tests call one stage of that chain
 * with evenly spaced times; the last two run the whole conversion from notes to steps. The current
 * stage and the configuration are global inputs, which the fixture and the tests set beforehand.
 */
#include <cmath>
#include <numeric>

#include <gmock/gmock.h>

#include "data/game_state.h"
#include "gameplay/level/game_level_helper.h"
#include "gameplay/level/midi_to_game.h"
#include "support/headless_host.h"

namespace {

using namespace GameLevelHelper;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Starts at one gap, not at 0, and multiplies instead of adding up, so rounding errors do not
// build up.
Times Every(double gap, int count) {
    Times times;
    for (int i = 1; i <= count; ++i) times.push_back(i * gap);
    return times;
}

std::vector<PlayerState> StepsOf(const Times& times, int trackIndex = 0, float speed = 0.125f) {
    std::vector<NoteData> notes;
    for (const double time : times) notes.push_back({.atTime = static_cast<float>(time)});
    return MidiToGame::MidiToStepsCodev1(notes, trackIndex, speed, 0.1f);
}

class Level : public testing::Test {
protected:
    Level() {
        host.Launch();
        GameState::Get().curTrack = std::make_shared<Track>();
        GameState::Get().curStage = std::make_shared<Stage>();
    }

    HeadlessHost host;
};

TEST_F(Level, ClimbsThroughEachBlockOfTracksAndFallsBack) {
    // Levels climb within blocks of eight and each block starts 3.4 higher: track 7 reaches 7,
    // track 8 falls back to 3.4, and track 15 is 3.4 + 7 = 10.4.
    const std::pair<int, float> levels[] = {{-3, 0}, {1, 0.25f}, {7, 7}, {8, 3.4f}, {15, 10.4f}, {45, 20.65f}};
    for (const auto& [index, level] : levels) EXPECT_NEAR(GetLevelByIndex(index), level, 1e-4) << index;
    GameState::Config().levelScale = 0.5f;
    EXPECT_FLOAT_EQ(GetMaxValueByIndex(45, 12, 48), 24);
    EXPECT_NEAR(GetAutoCorrect(45), 4.565f, 1e-4);
}

TEST_F(Level, TheTuningScaleMultipliesTheTotalsOfEveryKindAndLaterSongsPassTheMaximum) {
    // Ample candidates in every segment, so that each kind takes its whole quota.
    const Times times = Every(0.25, 800);
    // Sends the expected total through the same quotas, because these stop at 72 in all; a scale
    // of 1e9 therefore still gives a finite count.
    const auto taken = [](float total) {
        const Counts quotas = GetMaxByPercent(std::nearbyint(total));
        return static_cast<std::size_t>(std::accumulate(quotas.begin(), quotas.end(), 0));
    };
    struct Case {
        float scale;
        int track;
        float level;
    };
    // At 1.2 on track 7, for example, jumps come to (36 * 7 / 20.65 + 12) * 1.2 = 29.04, so 29.
    for (const Case test : {Case{1, 0, 0}, Case{1, 45, 20.65f}, Case{1.2f, 7, 7}, Case{1.2f, 45, 20.65f},
                            Case{1.2f, 90, 38.2f}, Case{1e9f, 90, 38.2f}}) {
        GameState::Config().levelScale = test.scale;
        // At a scale of 1, from the first song to the 46th, jumps go from 12 to 48, narrow pieces from 0 to 18 and
        // camera moves from 0 to 12, and on past them.
        const float share = test.level / 20.65f;
        SCOPED_TRACE(testing::Message() << test.scale << " on track " << test.track);
        EXPECT_EQ(GetJumpValid(times, {}, test.track, 0.2f).size(), taken((36 * share + 12) * test.scale));
        EXPECT_EQ(GetSmallValid(times, {}, test.track, 0.2f).size(), taken(18 * share * test.scale));
        EXPECT_EQ(GetCameraValid(times, test.track).size(), taken(12 * share * test.scale));
    }
}

TEST_F(Level, QuotasRiseTowardsTheEndAndNeverExceedTheTotal) {
    EXPECT_THAT(GetValuePerStep(2.5f, 6), ElementsAre(0, 0, 0, 0, 1, 2));
    EXPECT_THAT(GetValuePerStep(99, 6), ElementsAre(1, 2, 3, 3, 4, 5));
    // The twenty entries each stand for a twentieth of the song. They form three climbs, of 6, 6
    // and 8 entries, which sum to 1, 4 and 7.
    EXPECT_THAT(GetMaxByPercent(12), ElementsAre(0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 1, 1, 2, 3));
    for (const int total : {-5, 0, 1, 7, 30, 1000}) {
        const Counts quotas = GetMaxByPercent(static_cast<float>(total));
        EXPECT_LE(std::accumulate(quotas.begin(), quotas.end(), 0), std::clamp(total, 0, 72)) << total;
    }
}

TEST_F(Level, JumpsTakeTheFirstLongGapsOfEachSegmentButNoneBeforeANarrowPiece) {
    const Times times = Every(1, 100);
    // With a note each second, a segment holds five notes. The first quota that is not zero is
    // entry 5, which starts after 25 and takes note 26; the last, a 3, takes 96, 97 and 98.
    EXPECT_THAT(GetJumpValid(times, {}, 0, 0.5f), ElementsAre(26, 46, 51, 56, 57, 81, 86, 91, 92, 96, 97, 98));
    // Note 26 leads straight into the narrow piece at 27, so the jump moves on to 27.
    EXPECT_EQ(GetJumpValid(times, {27}, 0, 0.5f).front(), 27);
    EXPECT_THAT(GetJumpValid(times, {}, 0, 1.5f), IsEmpty());
}

TEST_F(Level, TheCameraCalmsDownOnASongThatKeepsBeatingThePlayer) {
    const Times times = Every(0.5, 200);
    Stage& stage = *GameState::Get().curStage;
    EXPECT_THAT(GetCameraValid(times, 0), IsEmpty());
    EXPECT_THAT(GetCameraValid(times, 45), SizeIs(12));
    // A thousand plays at a low rank take away every camera move; rank 3 brings all twelve back.
    stage.totalPlay = 1000;
    EXPECT_THAT(GetCameraValid(times, 45), IsEmpty());
    stage.rank = 3;
    EXPECT_THAT(GetCameraValid(times, 45), SizeIs(12));
}

TEST_F(Level, ANarrowPieceFollowsARunOfMoreThanTwoFastNotes) {
    Times times{10, 10.1};
    for (const double offset : Every(0.1, 8)) times.push_back(95 + offset);
    times.insert(times.end(), {98, 100});
    EXPECT_THAT(GetNoteChains(times, 0.1f), ElementsAre(SizeIs(2), SizeIs(8)));
    // Only the note after the run of eight qualifies. The pair at 10 is too short, so 95.1 is not
    // picked.
    EXPECT_THAT(GetSmallAtChainValid(times, 45, 0.4, 0.1f, 0.1f), ElementsAre(98));
    EXPECT_THAT(GetSmallAtChainValid(times, 0, 0.4, 0.1f, 0.1f), IsEmpty());
}

TEST_F(Level, StepsAlternateAndZigzagUpwardsWithJumpsKeepingTheHeading) {
    const std::vector<PlayerState> steps = StepsOf(Every(0.75, 121), 45);
    ASSERT_THAT(steps, SizeIs(2 * 121));  // The note in the first second goes, and the closing turn comes.
    EXPECT_FLOAT_EQ(steps.back().atTime, 121 * 0.75f + 2);

    // Carries the direction of the previous turn through the loop; steps come in pairs, a straight
    // one and then its turn at the same time.
    MapType heading = MapType::UP;
    for (std::size_t i = 0; i < steps.size(); i += 2) {
        const PlayerState& turn = steps[i + 1];
        EXPECT_EQ(steps[i].mapType, MapType::NORMAL);
        EXPECT_EQ(steps[i].atTime, turn.atTime);
        EXPECT_FALSE(i > 0 && steps[i].isSmall && steps[i - 1].isJump);
        EXPECT_EQ(turn.isJump, turn.mapType == heading);
        // A turn that is not a jump has to switch between up and sideways, so the road never
        // doubles back.
        EXPECT_TRUE(turn.isJump || (heading == MapType::UP) != (turn.mapType == MapType::UP));
        heading = turn.mapType;
    }
    // Makes sure that the checks above met enough jumps, narrow pieces and camera moves to mean
    // something.
    for (const auto flag : {&PlayerState::isJump, &PlayerState::isSmall, &PlayerState::isCamera}) {
        EXPECT_GE(std::ranges::count(steps, true, flag), 10);
    }
}

TEST_F(Level, NotesTooCloseAreDroppedMoreReadilyEarlyInTheSong) {
    // The smallest gap falls from 0.15 s to 0.133 s.
    std::vector<float> turns;
    // The gap is measured from the last note kept: 20.14 goes, and 20.2 stays because it is 0.2
    // after 20. The same 0.14 is allowed at 70. The final 102 is the closing turn, two seconds
    // after the last note.
    for (const PlayerState& step : StepsOf({0.5, 20, 20.14, 20.2, 70, 70.14, 100})) {
        if (step.IsTurn()) turns.push_back(step.atTime);
    }
    EXPECT_THAT(turns, ElementsAre(20, 20.2f, 70, 70.14f, 100, 102));
    EXPECT_TRUE(host.HasLogged("Note: 1 - 20.140 - 0.140\ndefault: 0.123   current: 0.133"));
    // A note at exactly one second is dropped too, and with no notes left there is no closing turn
    // either.
    EXPECT_THAT(StepsOf({0.3, 1}), IsEmpty());
}

}  // namespace
