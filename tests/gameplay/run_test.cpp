// One run from the first tap to the result, on a road with a turn every second.
#include <gmock/gmock.h>

#include "base/text.h"
#include "data/game_state.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/render/canvas.h"
#include "gameplay/object_pool.h"
#include "gameplay/player/orv_character.h"
#include "music/music_manager.h"
#include "support/game/play_rig.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/perfect_toast.h"

namespace {

using testing::IsEmpty;

constexpr float unitsPerSecond = 7.5f;

// Runs its action once, among the updates of a frame.
struct InNextUpdate : Component {
    Action action;

    // The action is taken out before it is called, so it cannot run twice, and an action that sets
    // the next one does not have it wiped afterwards.
    void OnUpdate() override { Call(std::exchange(action, {})); }
};

class ARun : public testing::Test {
protected:
    ARun() { Open(); }
    // Every test ends with this check. The body runs before the members are destroyed, so the host
    // is still there to be asked.
    ~ARun() override { EXPECT_THAT(host.errors, IsEmpty()); }

    // Turns at 2, 3 and so on up to 40 s, 39 in all. A test that has reset the road calls this
    // again to go on.
    void Open() {
        std::vector<float> times;
        for (int second = 2; second <= 40; ++second) times.push_back(static_cast<float>(second));
        rig.OpenNotes(times);
    }

    // Puts the avatar that far before the next turn point, and taps.
    void TapAt(float unitsBefore) {
        // A negative distance puts the avatar past the turn point, which makes the tap a late one.
        run.Object().SetPosition(run.nextAction->point - run.currAction.GetVelocity() * unitsBefore);
        player.Tap();
        host.Step();
    }

    // At 0 percent the simulated player starts the run and then leaves every turn alone, so the
    // test can place its own taps. The style stays that way until the test sets it again.
    void StartWithoutTapping() {
        player.style.stopsAtPercent = 0;
        player.StartRun();
    }

    void RunUntilInTheAir() {
        host.RunUntil([this] { return run.IsInTheAir(); }, 60);
    }

    // Positive when the music is ahead of the run's clock, negative when it is held back.
    float MusicAhead() const { return MusicManager::AudioTime() - run.elapsedTime; }

    // The rig must stay the first member: host and run refer into it, and player is built from
    // host.
    PlayRig rig;
    HeadlessHost& host = rig.host;
    PlayerController& run = rig.Player();
    SimulatedPlayer player{host};
};

TEST_F(ARun, TakesATapByItsDistanceFromTheTurnPoint) {
    struct Case {
        float unitsBefore;
        int score;
    };
    // A tap 4.5 units early is out of reach and gives nothing, one from 3.9 gives a point, and
    // within 0.35 of the turn on either side it is perfect and gives two. A late tap still gives
    // its point at 4.5.
    for (const auto [unitsBefore, score] :
         {Case{4.5f, 0}, {3.9f, 1}, {0.36f, 1}, {0.34f, 2}, {-0.34f, 2}, {-4.5f, 1}}) {
        // True starts afresh, so each case counts from a score of 0.
        run.EnableTouch(true);
        StartWithoutTapping();
        host.Run(0.25);
        TapAt(unitsBefore);
        EXPECT_EQ(run.currentScore, score) << unitsBefore;
        // Only a perfect tap adds its offset to the list.
        EXPECT_EQ(run.tapOffsetList.size(), score == 2) << unitsBefore;
    }
}

TEST_F(ARun, TakesAFarTapAtAStarAndReachesFartherWithEachStar) {
    player.StartRun();
    host.RunUntil([this] { return run.nextAction->isStar; }, 60);
    player.style.stopsAtPercent = 0;
    const int score = run.currentScore;
    // Six units is beyond the reach at an ordinary turn, yet a star takes the tap, for one point.
    TapAt(6);
    EXPECT_EQ(run.star, 1);
    EXPECT_EQ(run.currentScore, score + 1);

    // One star widens the reach by a unit.
    host.Run(0.25);
    TapAt(5.5f);
    EXPECT_EQ(run.currentScore, score + 1);
    // With no star this distance gives nothing, as the case of 4.5 in the test above shows.
    TapAt(4.5f);
    EXPECT_EQ(run.currentScore, score + 2);
}

TEST_F(ARun, ShowsAtLeastTheShareOfAStarTakenEarlyWhenItFallsAtOnce) {
    player.StartRun();
    host.RunUntil([this] { return run.nextAction->isStar; }, 60);
    player.style.stopsAtPercent = 0;
    TapAt(6);
    ASSERT_EQ(run.star, 1);
    // Far off the road to the side, so the run ends before its clock gets to the star.
    run.Object().SetPosition(run.Object().Position() + Vec3(20, 0, 0));
    const RunResult result = rig.WaitForResult();
    const int starPercent = GameState::Config().pointStar[0];
    EXPECT_LT(run.elapsedTime * 100 / run.totalTime, static_cast<float>(starPercent));
    EXPECT_EQ(result.stars, 1);
    // The clock alone would give a lower percentage than the star stands for, so the result is
    // raised to the star's own.
    EXPECT_EQ(result.progressPercent, starPercent);
}

// A player who taps early hears the music early, so the next start holds it back by the taps' mean; one who taps late
// is given no earlier music than the setting, which already leads it by the delay of the sound.
TEST_F(ARun, StartsTheMusicLaterForAPlayerWhoTappedEarlyAndNeverEarlierForOneWhoTappedLate) {
    struct Case {
        float latency;
        float lateSeconds;
    };
    for (const auto [latency, lateSeconds] : {Case{0, 0.03f}, {0, -0.03f}, {0.03f, -0.04f}, {0.2f, -0.01f}}) {
        MusicManager::SetLatency(latency);
        // Clears what the case before has taught, so the mean comes from this case's taps alone.
        run.autoLatencyForUser = 0;
        run.EnableTouch(true);
        player.style.lateSeconds = lateSeconds;
        player.StartRun();
        EXPECT_EQ(rig.WaitForResult().stars, 3);
        // A late tap leaves the avatar late on its way to the next turn, so the mean outgrows the lateness.
        EXPECT_GE(run.autoLatencyForUser / lateSeconds, 1) << lateSeconds;

        run.EnableTouch(true);
        player.StartRun();
        host.Run(0.5);
        const float total = latency + run.autoLatencyForUser;
        // The correction counts only when it outweighs the latency. A latency of 0.03 with taps
        // 0.04 s early gives a total of -0.01 or less, and the music is held back by that much.
        // With a latency of 0.2 and taps 0.01 s early the total stays positive and the setting
        // stands.
        EXPECT_NEAR(MusicAhead(), total < 0 ? total : latency, 0.001f)
            << latency << " tapping " << lateSeconds << " s late";
        rig.WaitForResult();
    }
}

TEST_F(ARun, RanksAStreakOfPerfectTapsAndLosesItWithOneMiss) {
    player.StartRun();
    host.RunUntil([this] { return run.currentPerfectRank == 4; });
    EXPECT_EQ(run.currentRank, 0);
    host.RunUntil([this] { return run.currentPerfectRank == 10; });
    EXPECT_EQ(run.currentRank, 2);
    // Just outside the perfect band of 0.35, so the tap scores but ends the streak.
    TapAt(0.4f);
    EXPECT_EQ(run.currentRank + run.currentPerfectRank, 0);
    // Ten perfect taps at 2 points and one plain tap at 1.
    EXPECT_EQ(run.currentScore, 21);
}

TEST_F(ARun, PraisesInEachLanguageThatIsChosen) {
    const auto praise = [] { return PerfectToast::instance()->textMes->text; };
    for (const char* code : {"de-DE", "ja-JP", "en-UK"}) {
        LocalizationHelper::SetLocalized(code);
        run.EnableTouch(true);
        player.StartRun();
        host.RunUntil([this] { return run.currentPerfectRank == 5; });
        EXPECT_EQ(praise(), ToUpper(LocalizationHelper::Key("perfectMesList_0"))) << code;
        host.RunUntil([this] { return run.currentPerfectRank == 6; });
        // The fifth perfect tap in a row shows the first text of the list, the sixth the general
        // praise with the length of the streak.
        EXPECT_EQ(praise(), ToUpper(LocalizationHelper::Key("perfectMes")) + "x6") << code;
    }
}

TEST_F(ARun, HearsThePointerAndTheSpaceBarButNotTheMenuBarOrWhatAControlTakes) {
    // Makes the run ready afresh, presses, and tells after one frame whether the press has started
    // it.
    const auto starts = [this](const Action& press) {
        run.EnableTouch(true);
        press();
        host.Step();
        return run.IsStarting();
    };
    const auto clickAt = [this](Vec2 point) {
        // The point is captured by value because the returned action outlives this call.
        return [this, point] {
            host.PointerDown(point);
            host.PointerUp(point);
        };
    };
    const auto space = [this] { host.Press(Key::Space); };
    EXPECT_TRUE(starts(clickAt({0, 375})));
    // Ten units higher than the click above, and already in the menu bar.
    EXPECT_FALSE(starts(clickAt({0, 385})));
    EXPECT_TRUE(starts(space));

    auto& canvas = SceneObject::Create("Menus").Add<Canvas>();
    canvas.sortingOrder = 100;
    SceneObject& cover = canvas.Object().AddChild("Cover");
    cover.Add<Image>();
    cover.SetSize({100, 100});
    EXPECT_FALSE(starts(clickAt({0, 0})));
    // With the cover in place the space bar is not heard either, while a click well below the
    // cover still is.
    EXPECT_FALSE(starts(space));
    EXPECT_TRUE(starts(clickAt({0, -200})));
}

TEST_F(ARun, LandsAJumpTappedAtEitherEndOfThePerfectBand) {
    for (const float unitsBefore : {0.349f, -0.349f}) {
        run.EnableTouch(true);
        // The simulated player leaves the jump out, so the tap at the edge of the band is the only
        // one it gets.
        player.style = {.missesJumps = true};
        player.StartRun();
        host.RunUntil([this] { return run.nextAction->isJump; }, 60);
        TapAt(unitsBefore);
        ASSERT_TRUE(run.IsInTheAir());
        // In 0.8 s the avatar covers 6 units: enough to be down again beyond the gap, yet short of
        // the next turn at 7.5.
        host.Run(0.8);
        EXPECT_TRUE(run.isStart && run.onRoad && !run.IsInTheAir()) << unitsBefore;
    }
}

TEST_F(ARun, KeepsTheMusicAtTheClockPlusTheLatencyFromTheStartAndFromAStar) {
    for (const float latency : {0.03f, 0.0f, -0.1f}) {
        MusicManager::SetLatency(latency);
        // The order matters: the first run falls at 45 percent with one star, and the second
        // continues from that star.
        for (const bool isReset : {true, false}) {
            run.autoLatencyForUser = 0;
            run.EnableTouch(isReset);
            player.style.stopsAtPercent = 45;
            player.StartRun();
            host.Run(0.5);
            EXPECT_EQ(run.star, isReset ? 0 : 1);
            EXPECT_NEAR(MusicAhead(), latency, 0.001f) << latency << (isReset ? " from the start" : " from a star");
            rig.WaitForResult();
        }
    }
}

TEST_F(ARun, StaysInTimeWhereverInAFrameItIsPausedAndResumed) {
    player.StartRun();
    host.Run(0.5);
    auto& afterThePlayer = SceneObject::Create("Later").Add<InNextUpdate>();
    const Action pause = [this] { rig.screens->GamePause(); };
    const Action resume = [this] { rig.screens->GameResume(); };
    for (const bool pausesInUpdate : {true, false}) {
        // Pauses from inside the updates of a frame and resumes between frames, or the other way
        // round, so each change is met at both moments.
        pausesInUpdate ? void(afterThePlayer.action = pause) : pause();
        host.Run(0.2);
        pausesInUpdate ? resume() : void(afterThePlayer.action = resume);
        host.Run(0.2);
        EXPECT_NEAR(MusicAhead(), MusicManager::Latency(), 0.001f);
        // The first turn is at 2 s, so the avatar is still on the straight start, where its height
        // alone gives the way it has covered.
        EXPECT_NEAR(run.Object().Position().y / unitsPerSecond, run.elapsedTime, 0.003f);
    }
}

TEST_F(ARun, TakesAPauseOnceTheMusicHasStartedOrTheAvatarHasLanded) {
    // A bare tap instead of StartRun, so that the pause is asked for while the music is still
    // starting.
    player.Tap();
    host.Step(5);
    rig.screens->GamePause();
    host.Run(2);
    EXPECT_TRUE(run.isPause && !MusicManager::IsPlaying());
    // The pause takes hold almost as soon as the clock begins to run.
    EXPECT_LT(run.elapsedTime, 0.05f);

    rig.screens->GameResume();
    RunUntilInTheAir();
    rig.screens->GamePause();
    host.Step(5);
    // The request made in the air waits, and takes effect only once the avatar has landed.
    EXPECT_FALSE(run.isPause);
    host.Run(2);
    EXPECT_TRUE(run.isPause && !run.IsInTheAir());

    rig.screens->GameResume();
    EXPECT_EQ(rig.WaitForResult().stars, 3);
}

TEST_F(ARun, DoesNotEndBehindThePauseMenu) {
    StartWithoutTapping();
    // Off the road, so the run would end if the pause did not hold it.
    run.Object().SetPosition(Vec2(5, 5));
    rig.screens->GamePause();
    host.Run(5);
    EXPECT_TRUE(run.isStart);
    rig.screens->GameResume();
    EXPECT_EQ(rig.WaitForResult().stars, 0);
}

TEST_F(ARun, IsReadyAgainAfterTheMusicHasFailedToStart) {
    player.Tap();
    host.Step(5);
    MusicManager::AudioSourceReal()->Stop();
    host.Run(1);
    EXPECT_FALSE(run.isStart);
    // A start that failed costs no life.
    EXPECT_EQ(rig.screens->livesUsed, 0);

    player.StartRun();
    EXPECT_EQ(rig.WaitForResult().stars, 3);
}

TEST_F(ARun, LeavesNothingPendingWhenItIsLeftAtAnyMoment) {
    const auto fallThen = [this](double seconds) {
        StartWithoutTapping();
        player.PlayToTheEnd();
        host.Run(seconds);
    };
    // Each action brings the run to one moment at which it is then left; the two falls differ only
    // in how long after the end they wait.
    const std::pair<const char*, Action> moments[] = {
        {"starting", [this] { player.Tap(), host.Step(5); }},
        {"in the air", [this] { player.StartRun(), RunUntilInTheAir(), rig.screens->GamePause(); }},
        {"paused", [this] { player.StartRun(), rig.screens->GamePause(); }},
        {"falling", [&] { fallThen(0.02); }},
        {"waiting for the result", [&] { fallThen(1.2); }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        // The falls leave a style that does not tap, which would spoil the moments after them.
        player.style = {};
        reach();
        rig.Road().ResetMap();
        // Long enough for a result or a delayed start still pending to show itself.
        host.Run(4);
        EXPECT_FALSE(run.isStart || run.isPause || run.waitForPause || MusicManager::IsPlaying());
        EXPECT_EQ(run.Object().Position(), Vec3(0));
        EXPECT_THAT(run.currTrails, IsEmpty());
        EXPECT_THAT(rig.screens->results, IsEmpty());
        Open();
    }
    player.style = {};
    player.StartRun();
    EXPECT_EQ(rig.WaitForResult().score, 2 * 39);
}

TEST_F(ARun, CountsItsStartsAndEndsAndCapsTheProgressByTheStars) {
    player.style.stopsAtPercent = 70;
    player.StartRun();
    player.PlayUntil(69);
    // Taking the stars away by hand makes the progress run ahead of them. The result must then
    // stop one short of the first star: a star at 33 percent gives 32.
    run.star = 0;
    EXPECT_EQ(rig.WaitForResult().progressPercent, static_cast<int>(rig.Road().realCheckpointProcess[0] - 1));

    run.EnableTouch(true);
    player.StartRun();
    EXPECT_EQ(rig.WaitForResult().stars, 2);
    run.EnableTouch(false);
    player.style = {};
    player.StartRun();
    EXPECT_GE(rig.WaitForResult().perfectPercent, 97);

    const Stage& stage = *GameState::Get().curStage;
    // The continue counts as a start of its own, which makes three, but only the last run reaches
    // the end. Each start also costs a life.
    EXPECT_EQ(std::tuple(stage.totalPlay, stage.totalPlayPass, stage.totalPlayEnd), std::tuple(3, 1, 1));
    EXPECT_EQ(rig.screens->livesUsed, 3);
}

TEST_F(ARun, WhenRestartedClearsTheStarMarksEvenOfAStarStillInFlight) {
    player.StartRun();
    host.RunUntil([this] { return run.star == 2; }, 60);
    const auto& marks = rig.Road().checkPoints;
    EXPECT_EQ(marks[0]->color, rig.Road().doneCheckpointColor);
    // The second star has been taken but is still on its way to its mark. The restart comes in the
    // middle of that flight, and the five seconds after it would let a late arrival colour the
    // mark again.
    host.Run(0.2);
    run.EnableTouch(true);
    host.Run(5);
    for (const Ref<Image>& mark : marks) EXPECT_EQ(mark->color, rig.Road().defaultCheckpointColor);
    EXPECT_EQ(run.star + run.currentScore + run.perfectCount, 0);
}

TEST_F(ARun, SwapsTheAvatarAtOnceAndKeepsItsTrailsPooled) {
    const Ref<OrvCharacter> first = run.character;
    rig.screens->selectedAvatar = 1;
    run.InitCharacter();
    run.EnableTouch(true);
    player.StartRun();
    EXPECT_EQ(rig.WaitForResult().stars, 3);
    // The reference turns false because the old character is destroyed, not merely hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(run.character->Object().name, rig.screens->avatars[1].Name());
    EXPECT_GE(ObjectPool::CountPooled(rig.screens->trails[1]), 5);
}

}  // namespace
