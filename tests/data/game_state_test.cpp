/*
 * Checks the lookups in the shared game configuration and the defaults of catalogue entries. Tests
 * that change the configuration run in a fixture that empties the shared state afterwards, so that
 * they cannot affect each other.
 */
#include "data/game_state.h"

#include <gtest/gtest.h>

namespace {

class Tuning : public testing::Test {
    void TearDown() override { EmptySharedState(); }
};

TEST_F(Tuning, ATapScoresByTheLastBandThatReachesIt) {
    // A band includes its own range. Once the narrower band is added, 0.05 lies in both and the
    // later one wins.
    EXPECT_EQ(GameState::GetBonusByRange(0.35f), 1);
    EXPECT_EQ(GameState::GetBonusByRange(0.3500001f), 0);

    GameState::Config().pointBonus.push_back({.score = 2, .range = 0.1f});
    EXPECT_EQ(GameState::GetBonusByRange(0.05f), 2);
    EXPECT_EQ(GameState::GetBonusByRange(0.2f), 1);
}

TEST_F(Tuning, TheMinimumGapChangesAtEachStarAndSurvivesADamagedTable) {
    // An empty table falls back to built-in gaps: 50 below 30, then 85 from 30 on, and 100 at the
    // top.
    GameState::Config().minTimePerNoteLevel.clear();
    EXPECT_EQ(GameState::GetTimeLevelPerStarPoint(29.9), 50);
    EXPECT_EQ(GameState::GetTimeLevelPerStarPoint(30), 85);
    EXPECT_EQ(GameState::GetTimeLevelPerStarPoint(100), 100);

    GameState::Config().minTimePerNoteLevel = {40};
    // 45 asks for the second entry of a table that has one, and gets 100.
    EXPECT_EQ(GameState::GetTimeLevelPerStarPoint(45), 100);
}

TEST(Catalogue, EntriesKeepTheDefaultsThatTheJsonLeavesOut) {
    const UserData catalogue =
        UserData::FromJson(R"({"tracks":[{"id":"a","artist":"Bach","urlAudioList":[{"urlMidi":"m"}]}]})");
    const Track& track = *catalogue.tracks.at(0);
    EXPECT_EQ(track.id + track.artist + track.urlAudioList.at(0).urlMidi, "aBachm");
    EXPECT_EQ(track.index, 9999);
    EXPECT_EQ(track.midiType, -1);
    EXPECT_EQ(DateTime::TryParse(catalogue.updateTime), DateTime(1999, 1, 1));
}

}  // namespace
