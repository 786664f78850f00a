/*
 * Builds song catalogues in memory and checks how tracks and their progress rows are sorted,
 * merged, repaired and unlocked. Rebuilding first puts the tracks in order and then the rows, and
 * frames both lists with a placeholder at each end. Songs therefore start at position 1, so s0 is
 * tracks[1]. Ids are matched without regard to case, and most tests reach a row through its id
 * because a rebuild may move it.
 */
#include "flow/progress/catalogue.h"

#include <limits>

#include <gmock/gmock.h>

#include "data/game_state.h"
#include "flow/progress/unlock_rules.h"
#include "support/headless_host.h"

namespace {

using testing::ElementsAre;

TrackPtr Song(const std::string& id, int index, DateTime updated = {}) {
    auto track = std::make_shared<Track>();
    track->id = track->name = id;
    track->index = index;
    track->urlAudio = "/music/" + id + ".mp3";
    track->urlMidi = "/music/" + id + ".mid";
    track->isPublished = true;
    track->updateTime = updated.ToString();
    return track;
}

// Copies one field out of each entry, in list order. The field may be a member pointer or a
// callable, and the value type drops references so that the result does not depend on the entries.
template <class Entry, class Field>
auto Column(const std::vector<std::shared_ptr<Entry>>& entries, Field field) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Field, Entry&>>> values;
    values.reserve(entries.size());
    for (const auto& entry : entries) values.push_back(std::invoke(field, *entry));
    return values;
}

class Catalogue : public testing::Test {
protected:
    Catalogue() { host.Launch(); }

    // The order matters: the rows are made from the tracks that the first call has cleaned and
    // sorted. Open songs are ids separated by bars.
    void Rebuild(const std::string& openSongs = "") {
        RebuildCatalogue(player, config);
        RebuildStages(player, config, openSongs);
    }

    // Songs are named s0, s1 and so on, with indexes to match. Unlock types are assigned last,
    // once the rebuild has put the lists in order.
    void FillWith(int count) {
        for (int i = 0; i < count; ++i) player.tracks.push_back(Song("s" + std::to_string(i), i));
        Rebuild();
        AssignUnlockTypes(player);
    }

    // The row has to exist, since the result of the search is dereferenced unchecked.
    Stage& Row(int index) { return *FindStage(player, "s" + std::to_string(index)); }
    std::int64_t Tomorrow() const { return host.Date().AddDays(1).Ticks(); }

    HeadlessHost host;
    UserData player;
    GameConfig config;
};

TEST_F(Catalogue, SortsNewestFirstDropsSongsWithoutFilesAndIsFramedByPlaceholders) {
    player.tracks = {Song("a", 5, {2020, 1, 1}), Song("My B", 5, {2021, 1, 1}), Song("c", 2), Song("ode_to_joy", 7),
                     Song("gone", 8)};
    // Both songs lose their notes' address, but just "gone" is dropped: the other one has packaged
    // notes.
    player.tracks[3]->urlMidi = player.tracks[4]->urlMidi = "";
    player.lastPlayStage = 50;
    Rebuild();

    // The index decides first, and the later update wins a tie, so My B of 2021 comes before a of
    // 2020.
    EXPECT_THAT(Column(player.tracks, &Track::id), ElementsAre("", "c", "My B", "a", "ode_to_joy", ""));
    EXPECT_THAT(Column(player.stages, &Stage::index), ElementsAre(-1, 0, 1, 2, 3, 9999));
    EXPECT_THAT(Column(player.stages, &Stage::numb), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(player.tracks[2]->source, "my_b.mp3");
    // A stored position of 50 is pulled back to the last row.
    EXPECT_EQ(player.lastPlayStage, 5);

    const std::string once = player.ToJson();
    // A second rebuild must change nothing, or the saved state would drift with each start.
    Rebuild();
    EXPECT_EQ(player.ToJson(), once);
}

TEST_F(Catalogue, ARepeatedIdKeepsOnlyItsFirstSongAndRow) {
    FillWith(3);
    Row(1).rank = 3;
    // Its index 0 would sort it ahead of s1, but the entry that comes first in the stored list
    // wins.
    player.tracks.push_back(Song("S1", 0));
    player.tracks.push_back(Song("s2", 7));
    player.stages.push_back(std::make_shared<Stage>(Stage{.id = "s1", .rank = 1, .index = 0}));
    Rebuild();
    EXPECT_THAT(Column(player.tracks, &Track::id), ElementsAre("", "s0", "s1", "s2", ""));
    EXPECT_THAT(Column(player.tracks, &Track::index), ElementsAre(-1, 0, 1, 2, 9999));
    EXPECT_THAT(Column(player.stages, &Stage::id), ElementsAre("", "s0", "s1", "s2", ""));
    EXPECT_EQ(Row(1).rank, 3);
}

TEST_F(Catalogue, OfTwoEntriesOfOneIdTheOneThatCanPlayStaysWithItsStarsInEitherOrder) {
    for (const bool isBrokenFirst : {true, false}) {
        player = {};
        FillWith(2);
        Row(1).rank = 3;
        // Without addresses, and with no packaged notes of its id, an entry has nothing to play.
        const TrackPtr broken = Song("s1", 1);
        broken->urlAudio = broken->urlMidi = "";
        const auto working = std::ranges::find(player.tracks, "s1", &Track::id);
        // Puts the broken entry directly before or after the working one, so the choice cannot
        // rest on the order.
        player.tracks.insert(isBrokenFirst ? working : std::next(working), broken);
        Rebuild();

        EXPECT_THAT(Column(player.tracks, &Track::id), ElementsAre("", "s0", "s1", "")) << isBrokenFirst;
        EXPECT_EQ(FindTrack(player, "s1")->urlMidi, "/music/s1.mid") << isBrokenFirst;
        EXPECT_EQ(Row(1).rank, 3) << isBrokenFirst;
    }
}

TEST_F(Catalogue, OfTwoRowsOfOneSongTheFirstStaysWithTheBetterOfEachResult) {
    FillWith(2);
    Row(1) = Stage{.id = "s1", .perfect = 90, .rank = 1, .unlock = 0, .index = 1};
    player.stages.push_back(std::make_shared<Stage>(Stage{.id = "S1", .perfect = 40, .rank = 3, .unlock = 1}));
    Stage* first = &Row(1);
    Rebuild();
    EXPECT_THAT(Column(player.stages, &Stage::id), ElementsAre("", "s0", "s1", ""));
    // The first row is improved in place and not replaced, so pointers to it stay good.
    EXPECT_EQ(&Row(1), first);
    // Each value takes the better of the two rows by itself: 3 stars from the repeat, 90 from the
    // first, and open from the repeat.
    EXPECT_THAT((std::array{Row(1).rank, Row(1).perfect, Row(1).unlock}), ElementsAre(3, 90, 1));
}

TEST_F(Catalogue, OfTwoRowsOfOneSongTheFirstKeepsWhicheverTemporaryUnlockLastsLonger) {
    const std::int64_t tomorrow = Tomorrow();
    const std::int64_t nextWeek = host.Date().AddDays(7).Ticks();
    // The first row's, the repeat's, and the one that holds after.
    const std::array<std::int64_t, 3> cases[] = {{0, tomorrow, tomorrow},
                                                 {tomorrow, 0, tomorrow},
                                                 {nextWeek, tomorrow, nextWeek},
                                                 {tomorrow, nextWeek, nextWeek}};
    for (const auto& [first, repeat, kept] : cases) {
        player = {};
        FillWith(2);
        Row(1).unlockTemp = first;
        player.stages.push_back(std::make_shared<Stage>(Stage{.id = "S1", .unlockTemp = repeat}));
        Rebuild();
        EXPECT_THAT(Column(player.stages, &Stage::id), ElementsAre("", "s0", "s1", ""));
        EXPECT_EQ(Row(1).unlockTemp, kept) << first << " " << repeat;
        // The unlock that is kept has to lie in the future, so the song can be played in all four
        // cases.
        EXPECT_TRUE(IsPlayable(Row(1))) << first << " " << repeat;
    }
}

TEST_F(Catalogue, LevelsFallBackEverySevenSongsAndSpeedHasACeiling) {
    FillWith(40);
    auto levels = Column(player.tracks, &Track::level);
    levels.resize(17);
    // The first 0 is the placeholder. After that each group of seven starts four levels above the
    // start of the last, so 6 is followed by 4, and 10 by 8.
    EXPECT_THAT(levels, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 9, 10, 8, 9));

    // However the tuning scales them, the speeds stay within what a run plays.
    struct Case {
        float levelScale;
        float seventh;
        float fortieth;
    };
    // The unscaled speeds are 0.135 and 0.165. At 1.2 the second would be 0.198 and is held at
    // 0.175; at 0.5 both fall below 0.085 and are raised to it. A scale that is not a number also
    // ends at the lower limit.
    for (const Case test : {Case{0.95f, 0.135f * 0.95f, 0.165f * 0.95f}, Case{1.2f, 0.135f * 1.2f, 0.175f},
                            Case{3, 0.175f, 0.175f}, Case{0.5f, 0.085f, 0.085f}, Case{1e9f, 0.175f, 0.175f},
                            Case{std::numeric_limits<float>::quiet_NaN(), 0.085f, 0.085f}}) {
        config.levelScale = test.levelScale;
        Rebuild();
        EXPECT_FLOAT_EQ(player.tracks[7]->speed, test.seventh) << test.levelScale;
        EXPECT_FLOAT_EQ(player.tracks[40]->speed, test.fortieth) << test.levelScale;
    }
}

TEST_F(Catalogue, AMergeAddsUpdatesAndWithdrawsButKeepsProgressAndOwnSongs) {
    FillWith(3);
    Row(0).rank = 2;
    std::vector packaged{Song("S0", 0), Song("new", 1), Song("s1", 2), Song("unpublished", 3)};
    packaged[0]->name = "Renamed";
    // Unpublishing withdraws s1, which the player already has, and keeps the fourth song from
    // being added at all.
    packaged[2]->isPublished = packaged[3]->isPublished = false;
    MergeCatalogue(player, packaged);
    // An id without a song and the bar at the end must do no harm.
    Rebuild("s0|missing|");

    // s2 is not in the packaged list and stays, since a merge removes just what is marked as
    // unpublished.
    EXPECT_THAT(Column(player.stages, &Stage::id), ElementsAre("", "s0", "new", "s2", ""));
    EXPECT_THAT(Column(player.stages, &Stage::unlock), ElementsAre(1, 1, 1, 0, 1));
    EXPECT_EQ(Row(0).name, "Renamed");
    EXPECT_EQ(Row(0).rank, 2);
}

TEST_F(Catalogue, TwoStarsOpenTheNextSongUnlessTheyWereWonOnABorrowedOne) {
    struct Case {
        int rank;
        bool isBorrowed;
        int starTempCanUnlockNext;
        bool opensByPrevious;
        bool opensAsNext;
    };
    FillWith(3);
    // A borrowed song with three stars never opens the next by itself. The setting changes just
    // the offer, as the last two cases show.
    for (const Case test : {Case{1, false, 0, false, false}, Case{2, false, 0, true, true},
                            Case{3, true, 0, false, false}, Case{3, true, 1, false, true}}) {
        Row(0).rank = test.rank;
        Row(0).unlockTemp = test.isBorrowed ? Tomorrow() : 0;
        config.starTempCanUnlockNext = test.starTempCanUnlockNext;
        Row(1).unlock = 0;
        OpenByPreviousSong(player, config, Row(1));
        // Locks the song again while reading it, so that the offer below is judged from the same
        // start.
        EXPECT_EQ(std::exchange(Row(1).unlock, 0) == 1, test.opensByPrevious) << test.rank;
        EXPECT_EQ(OfferNextSong(player, config, Row(0)) != nullptr, test.opensAsNext) << test.rank;
    }
}

TEST_F(Catalogue, AnOpenSongThatWasNeverPlayedIsOfferedOnce) {
    FillWith(3);
    Row(2).unlock = 1;
    EXPECT_EQ(OfferNextSong(player, config, Row(0)).get(), &Row(2));
    // The first call has to leave a mark on what it offered, or the same song would come back each
    // time.
    EXPECT_EQ(OfferNextSong(player, config, Row(0)), nullptr);
}

TEST_F(Catalogue, AFartherSongCostsMoreVideosAndABorrowedSongDoesNotBlock) {
    FillWith(8);
    Row(0).unlock = 1;
    Row(3).unlockPay = 1;
    // The price is the distance to the open song plus one, at most 5. Song 3 would cost 4, but one
    // video is already paid, which leaves 3.
    for (const auto& [song, videos] : {std::pair{1, 2}, {2, 3}, {3, 3}, {4, 5}, {7, 5}}) {
        EXPECT_EQ(VideosStillNeeded(player, Row(song)), videos) << song;
    }
    // A count of videos already watched that no game wrote neither adds videos nor overflows.
    for (const auto& [paid, videos] : {std::pair{-3, 4}, {std::numeric_limits<int>::min(), 4}, {4, 0}}) {
        Row(3).unlockPay = paid;
        EXPECT_EQ(VideosStillNeeded(player, Row(3)), videos) << paid;
    }

    EXPECT_EQ(Row(5).unlockType, UnlockType::Video);
    EXPECT_EQ(BlockingSong(player, config, Row(6))->id, "s5");
    Row(5).unlockTemp = Tomorrow();
    // The search goes back past the borrowed s5 to the nearest song that is still closed.
    EXPECT_EQ(BlockingSong(player, config, Row(6))->id, "s4");
}

TEST_F(Catalogue, RulesHoldForRowsWhoseStoredNumbersLieAtTheirLimits) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    FillWith(3);
    for (const int limit : {most, least}) {
        for (const StagePtr& row : player.stages) {
            row->rank = row->index = row->unlockPay = limit;
            row->totalPlay =
                limit < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
        Row(0).unlock = 1;
        Row(1).unlock = 0;
        Row(2).unlock = 0;
        EXPECT_EQ(OfferNextSong(player, config, Row(0)), nullptr) << limit;
        // The song right after an open one, at either end of the indexes.
        Row(0).index = limit < 0 ? limit : limit - 1;
        Row(1).index = Row(0).index + 1;
        // The price for the next song is 2. A paid count is held between 0 and 5, which gives 2 at
        // one limit and -3 at the other.
        EXPECT_EQ(VideosStillNeeded(player, Row(1)), limit < 0 ? 2 : 2 - 5) << limit;
    }
    // Absurd stars count as all three, and never as fewer than none.
    GameState::Player() = player;
    // The last round left each rank at the smallest int, and those must add up to none.
    EXPECT_EQ(GameState::TotalStars(), 0);
    for (const StagePtr& row : GameState::Player().stages) row->rank = most;
    EXPECT_EQ(GameState::TotalStars(), allStars * std::ssize(player.stages));
}

TEST(Results, EachValueKeepsItsOwnBest) {
    Stage stage{.perfect = 50, .process = 70, .rank = 2, .bestScore = 90};
    // Takes stars, process, perfect and score in that order. The call returns false although
    // perfect rises from 50 to 80, so a better perfect alone does not make it true.
    EXPECT_FALSE(FoldResult(stage, 1, 40, 80, 10));
    EXPECT_THAT((std::array{stage.rank, stage.process, stage.perfect, stage.bestScore}), ElementsAre(2, 70, 80, 90));
    EXPECT_TRUE(FoldResult(stage, 3, 100, 0, 0));
}

}  // namespace
