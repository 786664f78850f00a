/*
 * Plays whole songs as a player would and checks that the run, the music and the stored progress
 * agree. Each test steers the `game` rig: a launch comes first, then a song or a control found by
 * its name, then a simulated player who runs to the end or falls at a given percentage. A step
 * that needs time waits for a control or a condition before the next one, as a click needs a
 * control that is there. Several tests end the game and launch it again, so that what they compare
 * has been through the disk.
 */
#include "data/storage_helper.h"
#include "engine/io/preferences.h"
#include "flow/popups/popup_game_over.h"
#include "flow/song_list/stage_list_view.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "support/failing_decoder.h"

namespace {

using testing::HasSubstr;

class Playing : public Journey {
protected:
    void OpenTheFirstSong() {
        game.LaunchToSongList();
        game.OpenSong(0);
    }

    // The audio clock runs ahead of the run by the latency, so that is taken off before the two
    // are compared. With an audio time of 10.05 and a latency of 0.05, the run has to stand within
    // 0.002 of 10.
    void ExpectMusicInTime() {
        EXPECT_TRUE(MusicManager::IsPlaying());
        EXPECT_NEAR(MusicManager::AudioTime() - MusicManager::Latency(), game.Run().elapsedTime, 0.002);
    }

    // The clock is read before the two seconds pass and compared exactly, so a pause that takes
    // hold only after this call fails here. Callers therefore let a key press take effect first.
    void ExpectToStandStill() {
        const float clock = game.Run().elapsedTime;
        game.Run(2);
        EXPECT_TRUE(game.Run().isPause);
        EXPECT_FALSE(MusicManager::IsPlaying());
        EXPECT_EQ(game.Run().elapsedTime, clock);
    }

    // Asks whether music plays before it touches the clip, so a test that compares names gets
    // "silence" as a readable mismatch.
    static std::string Music() { return MusicManager::IsPlaying() ? MusicManager::Clip()->Name() : "silence"; }
};

TEST_F(Playing, AFirstOpenLeadsThroughThreeStarsToTheSecondSongAndAllIsKept) {
    game.Launch();
    ASSERT_TRUE(game.IsRunReady());
    game.Play();
    const ControlHandle offer = game.WaitFor("SuggestionButton");
    EXPECT_THAT(offer.Text(), HasSubstr(game.Song(1).name));

    offer.Click();
    game.WaitForRun();
    EXPECT_EQ(game.Manager().CurTrack()->id, game.Song(1).id);
    game.StartRun().PlayUntil(10);
    EXPECT_EQ(Music(), game.Song(1).id);

    game.Relaunch();
    EXPECT_TRUE(game.IsOnSongList());
    EXPECT_EQ(game.Song(0).rank, 3);
    EXPECT_GT(game.Song(0).perfect, 95);
    EXPECT_EQ(game.Song(1).unlock, 1);
    // The second song was left at 10 percent, which is not enough to open the third.
    EXPECT_EQ(game.Song(2).unlock, 0);
}

TEST_F(Playing, NewStarsAreOnDiskWithTheRestOfTheirResultAtOnce) {
    game.Launch();
    game.Play({.stopsAtPercent = 75});
    game.WaitFor("ContinueButton");
    // A copy taken while the offer to continue is up. Quitting is itself a save point, so the game
    // is killed instead: what the next launch reads must have been written by now.
    const Stage result = game.Song(0);
    game.Kill();

    game.Launch();
    EXPECT_EQ(game.Song(0).rank, 2);
    EXPECT_GE(game.Song(0).process, 75);
    EXPECT_EQ(game.Song(0).perfect, result.perfect);
    EXPECT_EQ(game.Song(0).bestScore, result.bestScore);
    // The bar ends the id, so that an id which merely begins like this one does not match: "ab|"
    // is not found in "abc|".
    EXPECT_THAT(Preferences::GetString("StagesUnlock"), HasSubstr(result.id + "|"));
}

TEST_F(Playing, QuittingBetweenTheFinishAndItsResultKeepsTheStars) {
    game.Launch();
    game.Play();
    // Proves that the test stands in the gap between the finish and its result. Were the stars
    // recorded already, the relaunch would show nothing.
    ASSERT_EQ(game.Song(0).rank, 0);
    game.Relaunch();
    EXPECT_EQ(game.Song(0).rank, 3);
    EXPECT_EQ(game.Song(1).unlock, 1);
}

TEST_F(Playing, ContinuesFromTheFirstStarAfterAFall) {
    OpenTheFirstSong();
    game.Play({.stopsAtPercent = 48});
    game.WaitFor("ContinueButton").Click();
    game.WaitForRun();

    int tile = 0;
    EXPECT_EQ(game.Run().star, 1);
    // A continued run starts its clock at the time stored with the star's place on the road, not
    // at 0 and not at the fall.
    EXPECT_NEAR(game.Run().elapsedTime, game.Road().GetMapAtStar(1, tile)->playerState.atTime, 0.001);
    game.Run(1);
    game.StartRun().PlayUntil(55);
    ExpectMusicInTime();
    game.player->PlayToTheEnd();
    game.WaitFor("RestartButton");
    EXPECT_EQ(game.Song(0).rank, 3);
}

TEST_F(Playing, DecliningToContinueShowsTheResultFromWhichTheSongRestarts) {
    OpenTheFirstSong();
    game.Play({.stopsAtPercent = 48});
    game.WaitFor("ContinueButton");
    // The offer refuses the back key. The line it logs, checked below, shows that the press did
    // arrive.
    game.Press(Key::Escape);
    game.WaitFor("NoThanksButton").Click();
    EXPECT_TRUE(game.HasLogged("PopupGameOver can NOT go back"));

    game.WaitFor("RestartButton").Click();
    game.WaitForRun();
    EXPECT_EQ(game.Run().elapsedTime, 0);
    EXPECT_EQ(game.Run().star, 0);
    game.Play({.stopsAtPercent = 10});

    game.WaitFor("GameOver/BackButton").Click();
    game.WaitForSongList();
    game.Run(2);
    // The second run fell at 10 percent with no star, and the one star of the first run must
    // outlast it.
    EXPECT_EQ(game.Song(0).rank, 1);
    EXPECT_EQ(game.Song(1).unlock, 0);
    EXPECT_EQ(Music(), game.Song(0).id);
}

TEST_F(Playing, TheButtonTheBackKeyAndTheAppAllPauseAndTheRunGoesOnInTime) {
    OpenTheFirstSong();
    // A pause asked for in mid-jump waits for the landing, so each pause here is asked for on the
    // ground, where it holds at once.
    const auto playOnTheGround = [this](float percent) {
        game.player->PlayUntil(percent);
        game.RunUntil([this] { return !game.Run().IsInTheAir(); });
    };
    game.StartRun();

    playOnTheGround(10);
    game.WaitFor("PauseButton").Click();
    ExpectToStandStill();
    game.WaitFor("ResumeButton").Click();

    playOnTheGround(20);
    game.Press(Key::Escape);
    // Gives the key a frame to be handled before the clock is read.
    game.Step();
    ExpectToStandStill();
    game.Press(Key::Escape);

    playOnTheGround(30);
    // Waking the app does not resume the run. It stays paused until the button is clicked.
    game.Engine().SetPaused(true);
    ExpectToStandStill();
    game.Engine().SetPaused(false);
    game.WaitFor("ResumeButton").Click();

    game.player->PlayUntil(40);
    ExpectMusicInTime();
    game.player->PlayToTheEnd();
    EXPECT_EQ(game.Run().star, 3);
}

TEST_F(Playing, ARunWhoseMusicCannotBeDecodedGoesOnInSilenceToItsStars) {
    // The music is decoded on a thread of its own, as on a busy machine.
    game.soundCard.feederSpeed = 8;
    using enum FailingDecoder::Failure;
    for (const FailingDecoder::Failure failure : {RefusesInput, OutOfMemory, SystemError, OfNoKnownKind}) {
        SCOPED_TRACE(static_cast<int>(failure));
        OpenTheFirstSong();
        game.StartRun().PlayUntil(20);
        // Empties the log so that the wait below cannot be satisfied by the message of an earlier
        // round.
        game.console.clear();
        {
            // Decoding fails only within this block, yet the run is expected to stay silent up to
            // 90 percent: one failure ends the sound for good.
            const FailingDecoder failing(failure);
            game.RunUntil([this] { return game.HasLogged("as it could not be decoded"); }, 10, "the failure");
        }
        game.soundCard.StartCapture();
        game.player->PlayUntil(90);
        EXPECT_EQ(game.soundCard.Peak(game.Now() - 1, game.Now()), 0);
        // Silent music still counts as playing, and its clock still leads the run.
        ExpectMusicInTime();
        game.player->PlayToTheEnd();
        EXPECT_EQ(game.Run().star, 3);

        // Once the song has ended, the console says how much of it was silent.
        game.WaitFor("GameOver/BackButton").Click();
        game.WaitForSongList();
        game.RunUntil([this] { return game.HasLogged("\"ode_to_joy\" missed"); }, 2, "the missed frames");
    }
}

TEST_F(Playing, APauseInMidJumpWaitsForTheLanding) {
    OpenTheFirstSong();
    game.StartRun();
    game.RunUntil([this] { return game.Run().IsInTheAir(); }, 60);
    game.Press(Key::Escape);
    // Two frames after the key the run must still be moving, with the pause merely pending.
    game.Step(2);
    EXPECT_FALSE(game.Run().isPause);
    EXPECT_FALSE(game.IsVisible("ResumeButton"));

    const ControlHandle resume = game.WaitFor("ResumeButton", 2);
    EXPECT_FALSE(game.Run().IsInTheAir());
    ExpectToStandStill();
    resume.Click();
    game.player->PlayToTheEnd();
    EXPECT_EQ(game.Run().star, 3);
}

TEST_F(Playing, AnUnstartedOrPausedRunCanBeLeftAndTheNextIsUnaffected) {
    game.Launch();
    game.WaitFor("LeaveButton").Click();
    game.OpenSong(0);

    game.StartRun().PlayUntil(8);
    game.Press(Key::Escape);
    game.WaitFor("LeavePausedButton").Click();
    game.WaitForSongList();
    game.Run(2);
    EXPECT_EQ(Music(), game.Song(0).id);

    game.OpenSong(0);
    game.StartRun().PlayUntil(8);
    // The run before this one was left while paused, and that state must not carry over.
    EXPECT_TRUE(game.IsVisible("PauseButton"));
    EXPECT_FALSE(game.IsVisible("ResumeButton"));
    ExpectMusicInTime();
}

TEST_F(Playing, LeavingAResultThatOpenedASongScrollsToItAndPreviewsIt) {
    OpenTheFirstSong();
    game.Play();
    game.WaitFor("RestartButton");
    game.WaitForStillness();
    game.Press(Key::Escape);
    game.Run(4);
    EXPECT_EQ(StageListView::CurrentIndex(), 1);
    EXPECT_EQ(Music(), game.Song(1).id);
    // Rows of the record are one ahead of the song list: `stages[2]` is `Song(1)`.
    EXPECT_EQ(StorageHelper::LoadData("UserData")->stages[2]->unlock, 1);
}

TEST_F(Playing, AFanIsAskedForARatingOnTheWayBackFromTheTwentiethPlay) {
    game.StoreProgress([](UserData& record) {
        for (int row = 1; row <= 3; ++row) record.stages[row]->rank = 2;
        record.stages[1]->totalPlay = 18;
    });
    OpenTheFirstSong();
    // A fall at the very start earns no star, so the result comes up without an offer to continue
    // before it.
    game.Play({.stopsAtPercent = 0});
    game.WaitFor("GameOver/BackButton").Click();
    game.WaitFor("RateButton5").Click();
    game.Run(1);
    EXPECT_TRUE(game.Record().isRated);
    EXPECT_TRUE(game.IsOnSongList());
}

}  // namespace
