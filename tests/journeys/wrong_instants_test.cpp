// Keys and clicks at the wrong instant of a run's transitions, and a second click on a button whose action still runs:
// nothing opens that was not asked for, nothing runs twice, and the music keeps to the clock.
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "flow/gift/gift_helper.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/song_list/stage_view_snap.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;

GameUIManager& Manager() {
    return GameRig::Manager();
}

// A moment of a run, and what brings it about from the song list at rest.
struct Moment {
    const char* name;
    std::function<void(GameRig&)> begin;
    int frames;
};

// Down and up in one frame.
void ClickAt(GameRig& game, Vec2 at) {
    game.PointerDown(at);
    game.PointerUp(at);
}

// Where the moment's own button was clicked, for a second click on it.
Vec2 lastClick{};

void ClickButton(GameRig& game, const char* path) {
    const ControlHandle button = game.WaitFor(path);
    lastClick = button.Center();
    button.Click();
}

void FallWithAStar(GameRig& game) {
    game.OpenSong(0);
    game.StartRun({.stopsAtPercent = 48});
    game.RunUntil([] { return !GameRig::Run().isStart; }, 60, "the fall");
}

void ShowOffer(GameRig& game) {
    FallWithAStar(game);
    game.WaitFor("ContinueButton");
}

void ShowResult(GameRig& game) {
    ShowOffer(game);
    ClickButton(game, "NoThanksButton");
    game.WaitFor("RestartButton");
    game.WaitForStillness();
}

const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments{
        {"SongOpens",
         [](GameRig& game) {
             game.FocusSong(0);
             lastClick = ControlHandle(game, GameRig::Card(0).button->Object()).Center();
             game.ClickSong(0);
         },
         60},
        {"FirstTap",
         [](GameRig& game) {
             game.OpenSong(0);
             game.Press(Key::Space);
         },
         40},
        {"Fall", FallWithAStar, 120},
        {"ContinueTaken",
         [](GameRig& game) {
             ShowOffer(game);
             ClickButton(game, "ContinueButton");
         },
         60},
        {"ResultAppears",
         [](GameRig& game) {
             ShowOffer(game);
             ClickButton(game, "NoThanksButton");
         },
         60},
        {"Restart",
         [](GameRig& game) {
             ShowResult(game);
             ClickButton(game, "RestartButton");
         },
         60},
        {"LeaveToList",
         [](GameRig& game) {
             ShowResult(game);
             ClickButton(game, "GameOver/BackButton");
         },
         90},
    };
    return moments;
}

// What the player does at that frame; two inputs in one frame come in the order given.
struct Input {
    const char* name;
    std::function<void(GameRig&)> give;
};

const std::vector<Input>& Inputs() {
    static const std::vector<Input> inputs{
        {"Back", [](GameRig& game) { game.Press(Key::Escape); }},
        {"BackAndSpace",
         [](GameRig& game) {
             game.Press(Key::Escape);
             game.Press(Key::Space);
         }},
        {"ClickEverything",
         [](GameRig& game) {
             for (const ControlHandle& control : game.ClickableControls()) ClickAt(game, control.Center());
         }},
        {"BackAndClickAgain",
         [](GameRig& game) {
             game.Press(Key::Escape);
             ClickAt(game, lastClick);
         }},
        {"FocusLostAndBack",
         [](GameRig& game) {
             game.Engine().SetPaused(true);
             game.Step(2);
             game.Engine().SetPaused(false);
         }},
    };
    return inputs;
}

PopupGameOver& Result() {
    return *Manager().popupGameOver;
}

// The list is up with nothing over it, though it may still scroll to its card. With `asking`, the quit question may
// be on its way in.
bool IsListUp(bool asking = false) {
    const GameUIManager& manager = Manager();
    const UIAnimation* popup = UIManager::listPopup().FirstNotHidden();
    const bool isAside = !popup || (asking && popup == manager.popupMesBox->anim.Get());
    return manager.stagesCanvas->state == State::IsShow && !manager.gameContent->IsActive() &&
           Result().anim->state == State::IsHide && isAside;
}

struct Counter : Tracked {};

struct Trial {
    Moment moment;
    Input input;
};

void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.moment.name << "/" << trial.input.name;
}

std::vector<Trial> Trials() {
    std::vector<Trial> trials;
    for (const Moment& moment : Moments()) {
        for (const Input& input : Inputs()) trials.push_back({moment, input});
    }
    return trials;
}

class WrongInstant : public Journey, public testing::WithParamInterface<Trial> {
protected:
    static bool AsksToQuit() {
        const PopupMesBox& box = *Manager().popupMesBox;
        return box.anim->state != State::IsHide &&
               box.title->text.find(ToUpper(LocalizationHelper::Key("ExitGame"))) != std::string::npos;
    }

    void CountStarts() {
        const bool isStarted = MapRegenaration::instance() && GameRig::Run().isStart;
        if (isStarted && !wasStarted) ++starts;
        wasStarted = isStarted;
    }

    // What must hold once all is still again.
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        const GameUIManager& manager = Manager();
        const bool isRunning = manager.gameContent->IsActive() && GameRig::Run().isStart && !GameRig::Run().isPause;
        const UIAnimation* popup = UIManager::listPopup().FirstNotHidden();
        if (isRunning && popup) problems.push_back(std::string("a run goes on under ") + popup->Object().name);
        if (isRunning && manager.stagesCanvas->state != State::IsHide)
            problems.push_back("a run goes on under the list");
        if (isRunning &&
            std::abs(MusicManager::AudioTime() - MusicManager::Latency() - GameRig::Run().elapsedTime) > 0.01)
            problems.push_back("the music is off the clock");
        if (isRunning && !MusicManager::IsPlaying()) problems.push_back("a run without music");
        if (AsksToQuit() && !wasOnListAtPress) problems.push_back("asks to quit over the game");
        if (GameRig::Record().totalStart - startsBefore != starts)
            problems.push_back(std::to_string(GameRig::Record().totalStart - startsBefore) + " runs counted for " +
                               std::to_string(starts) + " started");
        for (const std::string& error : game.errors) problems.push_back("logged: " + error);
        return problems;
    }

    bool wasOnListAtPress = false;
    std::int64_t startsBefore = 0;
    // Runs that began, counted frame by frame.
    int starts = 0;
    bool wasStarted = false;
};

INSTANTIATE_TEST_SUITE_P(, WrongInstant, testing::ValuesIn(Trials()), [](const auto& trial) {
    return std::string(trial.param.moment.name) + "_" + trial.param.input.name;
});

TEST_P(WrongInstant, LeavesAScreenThatHolds) {
    const auto& [moment, input] = GetParam();
    game.SetDate({2026, 3, 10, 20, 30});
    game.StoreProgress();
    for (int frame = 0; frame <= moment.frames; frame += 3) {
        game.LaunchToSongList();
        game.WaitForStillness();
        game.errors.clear();
        startsBefore = GameRig::Record().totalStart;
        starts = 0;
        wasStarted = false;
        std::optional<Counter> counting;
        game.beforeFrame.Subscribe(counting.emplace(), [this] { CountStarts(); });
        moment.begin(game);
        game.Step(frame);
        wasOnListAtPress = IsListUp() && !UIManager::Panels().IsAnyMoving();
        input.give(game);
        game.Step();
        // The key is read after the frame's tweens, so the last of a way back to the list may end in that very frame.
        wasOnListAtPress = wasOnListAtPress || IsListUp(true);
        game.WaitForStillness();
        game.Run(3);
        for (const std::string& problem : Problems()) ADD_FAILURE() << "frame " << frame << ": " << problem;
        game.Quit();
    }
}

constexpr int doubleTapFrames = 24;

// A button clicked, and clicked again a few frames later while its action may still run.
struct SecondClick {
    const char* name;
    std::function<void(GameRig&)> setUp;
    std::function<ControlHandle(GameRig&)> button;
};

std::function<ControlHandle(GameRig&)> Named(const char* path) {
    return [path](GameRig& game) { return game.WaitFor(path); };
}

void PrintTo(const SecondClick& click, std::ostream* out) {
    *out << click.name;
}

void ShowCompletedResult(GameRig& game) {
    GameState::Config().hideNextButton = 0;
    game.OpenSong(0);
    game.Play();
    game.WaitFor("NextButton");
}

void OpenGiftToClaim(GameRig& game) {
    GiftHelper::GiftData() = GiftData(GiftData::dailyId, GiftData::GiftType::LiveInfinite, 15, 1);
    game.WaitFor("GiftButton").Click();
    game.RunUntil([] { return GiftHelper::PopupState() == State::IsShow; });
}

void OpenLockedSong(GameRig& game) {
    game.ClickSong(2);
    game.WaitFor("WatchVideoButton");
}

const std::vector<SecondClick>& SecondClicks() {
    static const std::vector<SecondClick> clicks{
        {"Continue", ShowOffer, Named("ContinueButton")},
        {"NoThanks", ShowOffer, Named("NoThanksButton")},
        {"Restart", ShowResult, Named("RestartButton")},
        {"Back", ShowResult, Named("GameOver/BackButton")},
        {"Next", ShowCompletedResult, Named("NextButton")},
        {"Play", [](GameRig& game) { game.FocusSong(0); },
         [](GameRig& game) { return ControlHandle(game, GameRig::Card(0).button->Object()); }},
        {"GiftClaim", OpenGiftToClaim, Named("GiftClaimButton")},
        {"WatchVideo", OpenLockedSong, Named("WatchVideoButton")},
        {"VideoForTheNextSong",
         [](GameRig& game) {
             game.OpenSong(0);
             game.Play({.stopsAtPercent = 0});
         },
         Named("SuggestionButton")},
    };
    return clicks;
}

// What a click may earn or spend, to hold against a single click.
std::string Holdings(const GameRig& game) {
    const UserData& record = GameRig::Record();
    std::ostringstream out;
    for (const StagePtr& stage : record.stages) out << stage->rank << stage->unlock << stage->unlockPay << " ";
    out << "|starts " << record.totalStart << " life " << record.currentLife << " infinite "
        << record.infinityLifeCountDown / 60 << " videos " << game.services.ads.shown.size();
    if (GameUIManager::instance() && MapRegenaration::instance())
        out << " run " << Manager().gameContent->IsActive() << GameRig::Run().star;
    out << " list " << IsListUp();
    return out.str();
}

class ClickedTwice : public Journey, public testing::WithParamInterface<SecondClick> {
protected:
    // With `again`, the same spot is clicked that many frames after the first click. Nothing when the click then
    // falls on a ready run, where it is rightly a tap.
    std::optional<std::string> Outcome(std::optional<int> again) {
        // Each try begins from the same stored game.
        std::filesystem::remove_all(game.dataFolder.Path());
        std::filesystem::copy(stored.Path(), game.dataFolder.Path(), std::filesystem::copy_options::recursive);
        game.services.ads.shown.clear();
        game.LaunchToSongList();
        game.WaitForStillness();
        const SecondClick& click = GetParam();
        click.setUp(game);
        game.WaitForStillness();
        const ControlHandle button = click.button(game);
        const Vec2 at = button.Center();
        ClickAt(game, at);
        if (again) {
            game.Step(*again);
            if (game.IsRunReady()) {
                game.Quit();
                return std::nullopt;
            }
            ClickAt(game, at);
        }
        game.Step();
        game.WaitForStillness();
        game.Run(6);
        game.WaitForStillness();
        std::string outcome = Holdings(game);
        for (const std::string& error : game.errors) outcome += "\nlogged: " + error;
        game.errors.clear();
        game.Quit();
        return outcome;
    }

    TemporaryFolder stored;
};

INSTANTIATE_TEST_SUITE_P(, ClickedTwice, testing::ValuesIn(SecondClicks()),
                         [](const auto& click) { return std::string(click.param.name); });

TEST_P(ClickedTwice, ActsOnce) {
    game.SetDate({2026, 3, 10, 20, 30});
    game.StoreProgress([](UserData& record) { record.stages[1]->totalPlay = 2; });
    std::filesystem::remove_all(stored.Path());
    std::filesystem::copy(game.dataFolder.Path(), stored.Path(), std::filesystem::copy_options::recursive);
    const std::optional<std::string> once = Outcome(std::nullopt);
    // The second tap of a double tap.
    for (int frame = 0; frame <= doubleTapFrames; frame += 2) {
        const std::optional<std::string> twice = Outcome(frame);
        if (twice) {
            EXPECT_EQ(twice, once) << "again after " << frame << " frames";
        }
    }
}

}  // namespace
