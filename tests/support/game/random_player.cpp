// What the random player's hands do.
#include "support/game/random_player.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/controls/focus.h"
#include "engine/controls/selectable.h"
#include "support/screen_contents.h"

namespace {

// How many of the last actions a fault report shows.
constexpr std::size_t rememberedActions = 40;
// Time in the game, generous enough for a run, an advert and several popups to be left one after
// another.
constexpr double longestWayBackSeconds = 120;

// The names of the controls that lead towards the song list end in one of these.
constexpr std::array waysBack{"CancelButton", "CloseButton",    "CloseAboutButton",  "BackButton",
                              "LeaveButton",  "NoThanksButton", "LeavePausedButton", "PauseButton"};

bool CanReach(const std::vector<ControlHandle>& controls, std::string_view name) {
    return std::ranges::any_of(controls, [&](const ControlHandle& control) { return control.Object().name == name; });
}

}  // namespace

RandomPlayer::RandomPlayer(GameRig& game, std::uint32_t seed) : game(game), seed(seed), generator(seed) {}

// Returns an empty string when all went well, or else the seed, the last actions and the fault,
// from which the session can be repeated. The session ends at the first fault of the watch.
// Finding the way back at the end is itself a test, since ReturnToSongList throws when it is
// stuck.
std::string RandomPlayer::Play(double seconds) {
    std::string fault;
    try {
        Launch();
        for (const double end = game.Now() + seconds; game.Now() < end && watch.Fault().empty();) {
            game.services.ads.IsShowing() ? SitThroughAdvert() : Act();
            Dawdle();
            // Seen to after every action, because the actions themselves break off once the game
            // has asked to quit.
            if (game.Engine().IsQuitRequested()) QuitOrKill();
        }
        if (watch.Fault().empty()) ReturnToSongList();
    } catch (const std::runtime_error& failure) {
        fault = failure.what();
    }
    // What the watch saw comes before an exception, which may only be a consequence of it.
    if (!watch.Fault().empty()) fault = watch.Fault();
    if (fault.empty()) return "";
    const std::vector actions(lastActions.begin(), lastActions.end());
    return fmt::format("Seed {}, after:\n{}\nFAULT {}", seed, Join(actions, "\n"), fault);
}

// Draws one habit by weight, after a chance to deal with an open file picker or a focused text
// field, which mere luck would seldom serve.
void RandomPlayer::Act() {
    struct Habit {
        int weight;
        void (RandomPlayer::*act)();
    };
    static constexpr Habit habits[] = {{300, &RandomPlayer::ClickAControl},
                                       {100, &RandomPlayer::ClickInHaste},
                                       {60, &RandomPlayer::ClickAnywhere},
                                       {50, &RandomPlayer::Drag},
                                       {40, &RandomPlayer::Wheel},
                                       {90, &RandomPlayer::PressAKey},
                                       {15, &RandomPlayer::TypeSomething},
                                       {60, &RandomPlayer::PlayWell},
                                       {25, &RandomPlayer::RunAnErrand},
                                       {20, &RandomPlayer::LeaveTheApp},
                                       {20, &RandomPlayer::ReturnToSongList},
                                       {4, &RandomPlayer::QuitOrKill},
                                       {8, &RandomPlayer::Resize},
                                       {8, &RandomPlayer::ChangeFrameRate},
                                       {8, &RandomPlayer::SwitchNetwork},
                                       {10, &RandomPlayer::ChangeAdverts},
                                       {5, &RandomPlayer::JumpInTime},
                                       {80, &RandomPlayer::Flail}};

    if (game.services.picker.IsOpen() && OneIn(2)) return AnswerPicker(OneIn(2));
    if (Focus::IsTyping() && OneIn(2)) return TypeSomething();
    int total = 0;
    for (const Habit& habit : habits) total += habit.weight;
    int lot = Below(total);
    for (const Habit& habit : habits) {
        // The weights add up to 903. A lot of 420 falls to 120 after the first habit, to 20 after
        // the second and to -40 after the third, so ClickAnywhere is chosen. A lot below the total
        // always ends at some habit.
        if ((lot -= habit.weight) < 0) return (this->*habit.act)();
    }
}

// Often shorter than an animation, and sometimes not at all, so that the next action falls into the same frame.
void RandomPlayer::Dawdle() {
    // First the longest pause is drawn, then a length up to it, which favours short pauses. The
    // value 0.3 is listed twice to come up twice as often.
    game.Run(Between(0, OneOf<float>({0, 0.05f, 0.3f, 0.3f, 0.6f, 1, 3})));
}

// Picks a name first and then one of its controls. With thirty cards named SongButton and one
// SettingsButton, each name has an even chance. Gives nothing when no control is left to click.
std::optional<ControlHandle> RandomPlayer::AnyControl() {
    // By name first, or the many cards of a list would get all the clicks.
    std::map<std::string, std::vector<ControlHandle>> byName;
    for (const ControlHandle& control : game.ClickableControls()) byName[control.Object().name].push_back(control);
    // Progress needs time to build up, and a toast is nearly always there.
    if (!OneIn(5)) byName.erase("ResetButton");
    if (!OneIn(5)) byName.erase("ToastButton");
    if (byName.empty()) return std::nullopt;
    return OneOf(std::next(byName.begin(), Below(byName.size()))->second);
}

void RandomPlayer::ClickAControl() {
    if (const auto control = AnyControl()) control->Click();
}

// Two clicks at what was there at first, the second before the first has had its effect.
void RandomPlayer::ClickInHaste() {
    // Both points are worked out before the first press, so the second click lands where its
    // control used to be, even if the first has moved or closed it.
    const auto first = AnyControl();
    if (!first) return;
    const auto second = OneIn(2) ? first : AnyControl();
    for (const Vec2 point : {first->Center(), second.value_or(*first).Center()}) {
        game.PointerDown(point);
        // Nought or one frame, so press and release may fall within the same frame.
        game.Step(Below(2));
        game.PointerUp(point);
        game.Step(Below(OneOf<int>({1, 3, 20})));
    }
}

// Many things within the length of one animation.
void RandomPlayer::Flail() {
    // Two to eleven rounds. In one round a key, a trip out of the app and a click may all happen,
    // or none of them.
    for (int left = 2 + Below(10); left > 0; --left) {
        // An advert or a request to quit is left to the loop in Play, which knows how to handle
        // both.
        if (game.services.ads.IsShowing() || game.Engine().IsQuitRequested()) return;
        if (OneIn(3)) PressAKey();
        if (OneIn(20)) LeaveTheApp();
        if (!OneIn(3)) ClickAControl();
        game.Step(Below(OneOf<int>({1, 5, 20})));
    }
}

void RandomPlayer::ClickAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("press at {:.0f}, {:.0f}", point.x, point.y));
    game.PointerDown(point);
    game.Step(Below(OneOf<int>({1, 10, 60})));
    // Or else it is still held during the next action.
    if (!OneIn(10)) game.PointerUp(point);
}

void RandomPlayer::Drag() {
    const auto control = AnyControl();
    if (!control) return;
    // A random point serves as the distance, so a drag may go in any direction and well past the
    // control.
    const Vec2 by = AnyPoint();
    Note(fmt::format("drag {} by {:.0f}, {:.0f}", control->Object().name, by.x, by.y));
    const float seconds = Between(0, 0.5f);
    control->Drag(by, seconds, OneIn(3) ? 0.2 : 0);
}

void RandomPlayer::Wheel() {
    // Fractions and both directions occur, as from a touchpad.
    const float notches = Between(-6, 6);
    Note(fmt::format("wheel {:.1f}", notches));
    Input::Push({.kind = InputEvent::Kind::Wheel, .position = AnyPoint() * 0.5f, .wheel = {0, notches}});
}

void RandomPlayer::PressAKey() {
    // Covers the key codes from 0 up to and including Key::X.
    const Key any = static_cast<Key>(Below(static_cast<int>(Key::X) + 1));
    // Half of the draws are the back key and a third are space, since those two do the most in the
    // game; the sixth entry is the random key.
    const Key key = OneOf<Key>({Key::Escape, Key::Escape, Key::Escape, Key::Space, Key::Space, any});
    Note(key == Key::Escape ? "back key" : key == Key::Space ? "space" : fmt::format("key {}", static_cast<int>(key)));
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key, .shift = OneIn(4), .control = OneIn(4)});
}

void RandomPlayer::TypeSomething() {
    // Chosen to strain input fields: numbers out of range, blanks, several scripts, a separator,
    // markup, a very long word and addresses.
    const std::string text =
        OneOf<std::string>({"1", "7", "-3", "99999999999", " ", "kite", "Ünï 歌 🎵", "a|b", "<size=900>", "ode_to_joy",
                            std::string(300, 'W'), AnyAddress(), AnyAddress()});
    // The note is cut short so that the long text does not swamp the report.
    Note("type " + text.substr(0, 60));
    game.clipboard = text;
    // Three times in four the old text is selected first and so replaced; otherwise the new text
    // is added to it.
    if (!OneIn(4)) Input::Push({.kind = InputEvent::Kind::KeyDown, .key = Key::A, .control = true});
    Input::Push({.kind = InputEvent::Kind::Text, .text = text});
}

// The player of the run stays at it, so that whatever comes next falls into a run that is going well.
void RandomPlayer::PlayWell() {
    if (GameUIManager::instance() && !game.Manager().IsBusyWithASong() && OneIn(2)) ReturnToSongList();
    Note("play well");
    // From the song list a run can only begin with a click on a song, so there is nothing to play
    // if that fails.
    if (game.IsOnSongList() && !TryToClick("SongButton")) return;
    const PlayStyle style{.scatterSeconds = OneOf<double>({0, 0.02, 0.04}),
                          .stopsAtPercent = OneOf<float>({0, 0, 0, 0, 10, 45, 75, 1000}),
                          .seed = static_cast<std::uint32_t>(generator())};
    // The player is put in place before the song has loaded, and his seed comes from the session's
    // generator, so the same session seed plays the same way.
    game.player.emplace(game, style);
    while (GameUIManager::instance() && game.Manager().loadStageCanvas->IsActive() && !OneIn(600)) game.Step();
    // A tap would do harm in any other state. The second that follows gives the run time to start,
    // and without a running one the method ends.
    if (game.IsRunReady()) game.player->Tap();
    game.Run(1);

    // Half of the draws are long enough to last to the end of most songs; the short ones leave the
    // run going for the next action to disturb.
    const double end = game.Now() + OneOf<double>({3, 10, 600, 600});
    const auto isRunning = [this] { return GameUIManager::instance() && game.Run().isStart && !game.Run().isPause; };
    if (!isRunning()) return;
    while (isRunning() && game.Now() < end) game.Step();
    if (isRunning()) return;

    // Keeps count of how often each number of stars has come up over the session.
    ++seen[fmt::format("{} stars", game.Run().star)];
    game.Run(Between(1, 4));
    if (OneIn(4)) TryToClick("NoThanksButton");
    // The result may offer only some of these, and TryToClick simply gives up on one that is
    // missing.
    if (OneIn(2)) TryToClick(OneOf<const char*>({"SuggestionButton", "NextButton", "RestartButton", "SettingsButton"}));
    Flail();
}

// Chance alone would hardly ever get to the end of these.
void RandomPlayer::RunAnErrand() {
    using Errand = std::vector<const char*>;
    // The diagnostic switch is reached by eleven clicks on the app icon, a row that random clicks
    // would hardly produce.
    Errand diagnostics{"SettingsButton", "AboutButton"};
    diagnostics.insert(diagnostics.end(), 11, "AppIconButton");
    diagnostics.insert(diagnostics.end(), {"DiagnosticsSwitch", "CloseAboutButton", "DiagnosticsButton"});
    const Errand errand = OneOf<Errand>({{"AddSongButton", "BrowseMp3Button", "CreateNotesButton", "SaveSongButton"},
                                         {"EditSongButton", "BrowseMp3Button", "CreateNotesButton", "SaveSongButton"},
                                         {"EditSongButton", "DeleteSongButton", "OkButton"},
                                         {"SongButton", "WatchVideoButton", "WatchVideoButton"},
                                         {"GiftButton", "GiftClaimButton"},
                                         diagnostics});
    for (const char* name : errand) {
        // Each step needs the one before it, so the errand ends at the first control that cannot
        // be clicked. One step in twenty it is dropped on purpose, to leave a job half done.
        if (!TryToClick(name) || game.Engine().IsQuitRequested() || OneIn(20)) return;
        // An open picker would hold up the rest, so it is answered at once.
        if (game.services.picker.IsOpen()) AnswerPicker(true);
    }
}

// Looks up to 15 times, a quarter of a second apart, so a control has nearly four seconds to
// appear. An advert ends the search early. False means that nothing was clicked.
bool RandomPlayer::TryToClick(std::string_view name) {
    constexpr int glances = 15;
    constexpr double secondsBetweenGlances = 0.25;
    for (int glance = 0; glance < glances && !game.services.ads.IsShowing(); ++glance) {
        std::vector<ControlHandle> controls = game.ClickableControls();
        std::erase_if(controls, [name](const ControlHandle& control) { return control.Object().name != name; });
        if (!controls.empty()) {
            // Of a list's cards, the one in focus.
            std::ranges::min(controls, {}, [](const ControlHandle& each) { return std::abs(each.Center().y); }).Click();
            // A pause of random length, so that the next click of a chain may come before the
            // screen has settled.
            game.Run(Between(0, secondsBetweenGlances));
            return true;
        }
        game.Run(secondsBetweenGlances);
    }
    return false;
}

// With nothing but the controls on the screen.
void RandomPlayer::ReturnToSongList() {
    // Looks at the screen every half second and clicks the first control that leads back, until
    // the list and its menus can be used. From a run this takes several rounds: PauseButton brings
    // up the pause menu, and LeavePausedButton then leaves the run.
    Note("go back to the song list");
    const auto leadsBack = [](const ControlHandle& control) {
        return std::ranges::any_of(waysBack, [&](const char* way) { return control.Object().name.ends_with(way); });
    };
    // An earlier press may still be held down and would spoil the clicks that follow.
    game.PointerUp({});
    for (const double end = game.Now() + longestWayBackSeconds; game.Now() < end; game.Run(0.5)) {
        if (game.Engine().IsQuitRequested()) return;
        if (game.services.ads.IsShowing()) game.services.ads.End(ScriptedAds::Outcome::ClosedEarly);
        const std::vector<ControlHandle> controls = game.ClickableControls();
        // The list alone is not enough: the menus around it must be within reach too, or the
        // player would be stranded there.
        const bool hasMenus = CanReach(controls, "SettingsButton") && CanReach(controls, "AvatarsButton");
        if (game.IsOnSongList() && hasMenus && CanReach(controls, "SongButton")) return;
        if (const auto way = std::ranges::find_if(controls, leadsBack); way != controls.end()) way->Click();
    }
    std::string reachable;
    // Names what could be clicked at the end, which shows the screen where the way back was lost.
    for (const ControlHandle& control : game.ClickableControls()) reachable += " " + control.Object().name;
    throw std::runtime_error("There is no way back to the song list. Within reach:" + reachable);
}

// Keeps the latest entries only, dropping the oldest when the list is full.
void RandomPlayer::Note(const std::string& action) {
    if (lastActions.size() == rememberedActions) lastActions.pop_front();
    lastActions.push_back(fmt::format("{:8.3f}  > {}", game.Now(), action));
    // With KITE_ECHO set, actions also appear as they happen, which helps when the process dies
    // before Play can return its report.
    if (std::getenv("KITE_ECHO")) std::fprintf(stderr, "%s\n", lastActions.back().c_str());
}
