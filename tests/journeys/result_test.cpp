// The end of a run: the countdown of the offer to continue, and what the result suggests.
#include "base/text.h"
#include "data/storage_helper.h"
#include "engine/controls/text.h"
#include "engine/scene/scene_graph.h"
#include "flow/popups/popup_game_over.h"
#include "journeys/journey.h"
#include "ui/localization/localization_helper.h"
#include "ui/messages/item_unlocked_helper.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These are percentages of the song at which the player falls, not numbers of stars. A fall at 48
// comes after the first star and before the second.
constexpr float noStar = 0;
constexpr float oneStar = 48;

// Counts the countdown's ticks that begin to sound from its creation on.
class TickCounter : public Tracked {
public:
    // A tick that already sounds is not counted.
    explicit TickCounter(HeadlessHost& host) {
        // The first pass records the ticks that already sound, and the reset below takes them out
        // of the count. Subscribing comes last, so later frames add only new ones.
        Listen();
        count = 0;
        host.beforeFrame.Subscribe(*this, [this] { Listen(); });
    }

    int count = 0;

private:
    // A playing sound appears as a root object of the scene, named after its clip. Ticks are told
    // apart by the object itself and not by the name, as one that sounds for many frames must
    // count once.
    void Listen() {
        for (SceneObject& sound : Shared<SceneGraph>().Roots()) {
            const bool isTick = sound.name.starts_with("TempAudio - sfx_timer_");
            if (isTick && std::ranges::none_of(heard, [&sound](const auto& tick) { return tick.Get() == &sound; })) {
                heard.emplace_back(sound);
                ++count;
            }
        }
    }

    std::vector<Ref<SceneObject>> heard;
};

class Result : public Journey {
protected:
    // Stores the number of earlier plays before the launch, since that number helps to decide what
    // the result suggests: without a star, 2 brings the next song for a video, while 1 can bring
    // an avatar.
    void FallAt(float percent, int earlierPlays = 1) {
        game.StoreProgress([earlierPlays](UserData& record) { record.stages[1]->totalPlay = earlierPlays; });
        game.LaunchToSongList();
        game.OpenSong(0);
        game.Play({.stopsAtPercent = percent});
    }

    static PopupGameOver& Popup() { return *GameRig::Manager().popupGameOver; }
    static std::string Seconds() { return Popup().timerRebornNumber->text; }

    // The first parameter of each reported event is the action. The list keeps repeats, so the
    // tests can compare the whole sequence and not just what occurred.
    std::vector<std::string> Reported() const {
        std::vector<std::string> actions;
        for (const auto& event : game.services.analytics.Named("suggestunlock")) {
            actions.push_back(std::get<std::string>(event.parameters.at(0).value));
        }
        return actions;
    }
};

TEST_F(Result, TheCountdownShowsTheWayOutFromThreeOnAndThenLeavesTheOfferStanding) {
    FallAt(oneStar);
    game.WaitFor("ContinueButton");
    for (const int second : {5, 4, 3, 2, 1, 0}) {
        // Each number has to appear within 1.1 seconds of the one before, which leaves a tenth of
        // a second to spare.
        game.RunUntil([second] { return Seconds() == std::to_string(second); }, 1.1);
        game.Step(2);
        // The way out is hidden at 5 and 4 and shown from 3 down to 0.
        EXPECT_EQ(game.IsVisible("NoThanksButton"), second <= 3) << second;
    }
    game.Run(10);
    // A wait of 0 demands that the button is there already: ten seconds after the countdown ended,
    // the offer must not have closed.
    game.WaitFor("ContinueButton", 0).Click();
    game.WaitForRun();
    EXPECT_EQ(game.Run().star, 1);
}

TEST_F(Result, NoTickIsHeardOnceTheOfferIsLeftWhicheverWayAndWhenever) {
    struct Case {
        const char* button;
        int atSecond;
    };
    // The button that declines shows from second 3 on, so its cases start there. The one that
    // continues is there from the beginning.
    for (const auto [button, atSecond] :
         {Case{"NoThanksButton", 3}, {"NoThanksButton", 1}, {"ContinueButton", 5}, {"ContinueButton", 2}}) {
        FallAt(oneStar);
        game.WaitFor("ContinueButton");
        game.RunUntil([second = atSecond] { return Seconds() == std::to_string(second); }, 6);
        game.Step(3);
        game.WaitFor(button).Click();
        // A second fall would rightly bring a new offer.
        game.player->style.stopsAtPercent = 1000;
        // Made after the click, so that the ticks of the countdown itself stay out of the count.
        // The eight seconds that follow are longer than the countdown from 5.
        const TickCounter ticks(game);
        game.Run(8);
        EXPECT_EQ(ticks.count, 0) << button << " at " << atSecond;
        game.Quit();
    }
}

TEST_F(Result, ACountdownThatIsSkippedOrTunedAwayStillHasAWayOut) {
    FallAt(oneStar);
    // Set once the offer is up, so that the skip below meets a countdown far below zero.
    GameState::Config().timeRebornCountDown = -9999;
    game.WaitFor("SkipSecondButton").Click();
    game.WaitFor("NoThanksButton", 0.5).Click();
    game.WaitFor("RestartButton");
}

TEST_F(Result, FollowsASkippedCountdownEarlyAndByItselfWhenTunedTo) {
    FallAt(oneStar);
    GameState::Config().hideRebornCountDown = 1;
    for (int skip = 0; skip < 3; ++skip) game.WaitFor("SkipSecondButton").Click();
    // One second after the last skip the offer still stands. The result must then follow within
    // two more, with no button pressed.
    game.Run(1);
    EXPECT_TRUE(game.IsVisible("ContinueButton"));
    game.WaitFor("RestartButton", 2);
}

TEST_F(Result, OffersTheAvatarThatAStarHasEarnedAndRestartsWithIt) {
    FallAt(oneStar);
    game.WaitFor("NoThanksButton").Click();
    game.WaitFor("SuggestionButton").Click();
    game.WaitForRun();
    EXPECT_EQ(game.Run().characterIndex, 1);
    // A clock at 0 tells a restart with the avatar from a run that goes on after the star.
    EXPECT_EQ(game.Run().elapsedTime, 0);
    EXPECT_THAT(Reported(), ElementsAre("character_show", "character_click"));
}

TEST_F(Result, OffersAStuckPlayerTheNextSongForAVideoThatIsWatchedToTheEnd) {
    FallAt(noStar, 2);
    EXPECT_THAT(game.WaitFor("SuggestionButton").Text(), HasSubstr(game.Song(1).name));
    // A video closed early opens nothing and tells the player so in a toast. The offer stays,
    // which the wait of 0 below demands.
    game.services.ads.outcome = ScriptedAds::Outcome::ClosedEarly;
    game.WaitFor("SuggestionButton").Click();
    game.Run(3);
    EXPECT_EQ(game.Song(1).unlock, 0);
    EXPECT_NE(game.Toast(), "");

    game.services.ads.outcome = ScriptedAds::Outcome::Watched;
    game.WaitFor("SuggestionButton", 0).Click();
    game.WaitForRun();
    EXPECT_EQ(game.Manager().CurTrack()->id, game.Song(1).id);
    EXPECT_EQ(StorageHelper::LoadData("UserData")->stages[2]->unlock, 1);
    // One showing and two clicks: the failed attempt does not make the offer count as shown again.
    EXPECT_THAT(Reported(), ElementsAre("stage_by_ads_show", "stage_by_ads_click", "stage_by_ads_failed",
                                        "stage_by_ads_click", "stage_by_ads_success"));
}

TEST_F(Result, OtherwiseSometimesOffersAnAvatarWithinReachForAVideo) {
    FallAt(noStar);
    game.WaitFor("RestartButton");
    // The avatar is offered by chance, so the draw is repeated until one is reported, at most 50
    // times. Stopping at the first leaves a single event to compare.
    for (int draw = 0; draw < 50 && Reported().empty(); ++draw) Popup().CheckNewUnlock();
    ASSERT_THAT(Reported(), ElementsAre("character_by_ads_show"));

    game.WaitFor("SuggestionButton").Click();
    game.WaitForRun();
    EXPECT_EQ(game.Run().characterIndex, 1);
    EXPECT_EQ(StorageHelper::LoadData("UserData")->currentChar, 1);
}

// Each suggestion, by the event that reports it shown.
class Suggestion : public Result, public testing::WithParamInterface<std::string> {
protected:
    // Brings the result to the suggestion that the parameter names, by the conditions the tests
    // above rely on. The check at the end makes sure that no other suggestion came up in its
    // place.
    void Reach() {
        const std::string& shown = GetParam();
        if (shown == "stage_show") {
            game.StoreProgress();
            game.LaunchToSongList();
            game.OpenSong(0);
            game.Play();
        } else if (shown == "character_show") {
            FallAt(oneStar);
            game.WaitFor("NoThanksButton").Click();
        } else if (shown == "stage_by_ads_show") {
            FallAt(noStar, 2);
        } else {
            FallAt(noStar);
            game.WaitFor("RestartButton");
            for (int draw = 0; draw < 50 && Reported().empty(); ++draw) Popup().CheckNewUnlock();
        }
        game.WaitFor("SuggestionButton");
        ASSERT_THAT(Reported(), ElementsAre(shown));
    }
};

// The parameter itself becomes the test's name, so a new one has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Suggestion,
                         testing::Values("stage_show", "character_show", "stage_by_ads_show", "character_by_ads_show"),
                         [](const auto& suggestion) { return suggestion.param; });

TEST_P(Suggestion, IsWordedNeatlyInEveryLanguageThatItIsChangedTo) {
    Reach();
    // Two spaces in a row betray a placeholder that was filled with nothing, as in "Unlock  now".
    const auto isNeat = [](const std::string& text) {
        return !text.empty() && Trim(text) == text && text.find("  ") == std::string::npos;
    };
    const ItemUnlockedHelper& suggestion = *Popup().unlocker;
    for (const LocalizationCode& language : LocalizationHelper::languages()) {
        LocalizationHelper::SetLocalized(std::string(language.code));
        // The language changes while the suggestion is on show, and its texts get one frame to
        // follow.
        game.Step();
        EXPECT_PRED1(isNeat, suggestion.title->text) << language.code;
        EXPECT_PRED1(isNeat, suggestion.description->text) << language.code;
        if (GetParam() == "stage_show") {
            EXPECT_EQ(suggestion.description->text, LocalizationHelper::Key("LetsMusic")) << language.code;
        }
    }
}

TEST_F(Result, HasNextInPlaceOfShareWhenTunedToAndASongHasOpened) {
    FallAt(noStar);
    // The first result, where no song has opened, keeps the share button even with this setting.
    // The complete run after it opens the second song, and only then does the next button take
    // that place.
    GameState::Config().hideNextButton = 0;
    game.WaitFor("ShareButton");
    game.WaitFor("RestartButton").Click();
    game.Play();
    const ControlHandle next = game.WaitFor("NextButton");
    EXPECT_FALSE(game.IsVisible("ShareButton"));
    next.Click();
    game.WaitForRun();
    EXPECT_EQ(game.Manager().CurTrack()->id, game.Song(1).id);
}

TEST_F(Result, CannotBeMissedThroughThePauseButtonOfARunThatHasEnded) {
    FallAt(oneStar);
    // Clicked right after the fall, before the offer has come up. The pause must not swallow the
    // offer.
    game.WaitFor("PauseButton").Click();
    game.WaitFor("ContinueButton");
    EXPECT_FALSE(game.IsVisible("AddSongButton"));
}

}  // namespace
