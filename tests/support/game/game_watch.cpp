/*
 * Checks the game's state before every frame and keeps the first fault it finds, with the time at
 * which it was seen. Some rules, such as those on stars and on the music of a run, are broken at
 * once; others may be broken for a moment, so their breaches are timed under their own message and
 * reported when they last too long. Clicks are followed as well, because a confirmed reset or
 * deletion explains why stars or a song disappear. What is known about stars outlives a launch, so
 * progress lost in a restart shows up, while timings and clicks start afresh in BeginLaunch.
 */
#include "support/game/game_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "data/debug_mode.h"
#include "engine/controls/button.h"
#include "engine/frame_time.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/gift/gift_helper.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/unlock_rules.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "flow/song_list/stage_list_view.h"
#include "music/music_manager.h"

namespace {

// Longer than the usual limit of ForbidLasting, to leave room for a flung list to stop and for the
// new song to load.
constexpr double longestSongChangeSeconds = 4;
// The most that one frame can add to the age of a forbidden state.
constexpr float longestCountedFrame = 0.05f;
// Both the allowed drift between music and run and the margin at either end of the clip in which
// nothing is checked.
constexpr float musicToleranceSeconds = 0.005f;

// Something that may be on the screen, named as it should read in a report. It can also stand for
// a condition, such as "a run" or "no song".
struct Sight {
    const char* name;
    bool isUp;
};

bool IsUp(const Ref<UIAnimation>& panel) {
    return panel->state == UIAnimation::State::IsShow;
}

}  // namespace

GameWatch::GameWatch(GameRig& game) : game(game) {
    game.beforeFrame.Subscribe(*this, [this] { Check(); });
    // A first launch, and the one after a reset.
    Excuse({"UserData NOT found"});
}

// `stars` is kept from launch to launch unless the diagnostic switch was used. The timings and the
// music's lead belong to the game that has ended and would mislead in the next.
void GameWatch::BeginLaunch() {
    // What the diagnostic switch has dealt out may or may not have been saved.
    if (std::exchange(areStarsFaked, false)) stars.clear();
    isResetConfirmed = isDeletionConfirmed = false;
    held.clear();
    musicLead.reset();
    DebugMode::OnErrorLogged().Subscribe(*this, [this](const std::string& line) { CheckError(line); });
    OnAnyClick().Subscribe(*this, [this](Selectable& control) { NoteClick(control); });
}

void GameWatch::Excuse(std::initializer_list<const char*> fragments) {
    for (const char* fragment : fragments) {
        if (std::ranges::count(excuses, fragment) == 0) excuses.emplace_back(fragment);
    }
}

// Takes the lines out of the game's list, so that each is judged once. While a watch is attached,
// UnhandledFailures of the rig therefore finds only lines that came after the last check.
void GameWatch::Check() {
    for (const std::string& line : std::exchange(game.errors, {})) CheckError(line);
    game.console.clear();
    if (!GameUIManager::instance()) return;
    CheckStars();
    CheckScreens();
    CheckSongList();
    CheckMusic();
    // A state that was not seen in this frame loses its time, so only an unbroken stretch can add
    // up to a fault.
    std::erase_if(held, [](const auto& state) { return state.second.lastFrame != Time::Frame(); });
}

// An unhandled failure is reported even when an excuse matches, for an injected fault explains an
// error in the log but not an exception that nobody caught.
void GameWatch::CheckError(const std::string& line) {
    const bool isExcused = std::ranges::any_of(excuses, [&](const auto& excuse) { return Contains(line, excuse); });
    if (!isExcused || line.starts_with("Unhandled failure")) Report("An error was logged: " + line);
}

// The message box uses one OK button for every question, so the click before it tells what was
// agreed to: ResetButton and then OkButton means a confirmed reset. The toast may be clicked in
// between without changing the asker.
void GameWatch::NoteClick(const Selectable& control) {
    const std::string& name = control.Object().name;
    if (name == "LockSongsSwitch") areStarsFaked = true;
    if (name == "OkButton") {
        isResetConfirmed |= asker == "ResetButton";
        isDeletionConfirmed |= asker == "DeleteSongButton";
    } else if (name != "ToastButton") {
        asker = name;
    }
}

// The flag for a reset is only used up once the record is really empty, because && tests that
// first. An empty record without a confirmed reset is passed over, and the known stars stay for
// comparison when rows appear again.
void GameWatch::CheckStars() {
    const UserData& record = game.Record();
    if (record.stages.empty() && std::exchange(isResetConfirmed, false)) stars.clear();
    if (record.stages.empty() || areStarsFaked) return;

    for (auto song = stars.begin(); song != stars.end();) {
        const auto& [id, most] = *song;
        const StagePtr row = FindStage(record, id);
        // The deletion flag is only read when a row is missing, so one confirmed deletion explains
        // one lost song, and a second would be reported.
        if (!row && !std::exchange(isDeletionConfirmed, false)) Report("The song " + id + " is gone");
        // With 3 stars known and a rank of 2 in the record, this reports that the song has gone
        // from 3 stars to 2.
        if (row && row->rank < most) Report(fmt::format("{} has gone from {} stars to {}", id, most, row->rank));
        // `id` and `most` refer into the map entry, so erasing has to be the last thing done with
        // it.
        song = row ? std::next(song) : stars.erase(song);
    }
    // Takes up new songs and better results for the next comparison; placeholder rows have no id
    // and are left out.
    for (const StagePtr& row : record.stages) {
        if (!row->id.empty()) stars[row->id] = row->rank;
    }
}

void GameWatch::CheckScreens() {
    const GameUIManager& manager = game.Manager();
    const PlayerController& run = game.Run();
    const bool isInPlay = manager.gameContent->IsActive();
    const bool isRunning = run.isStart && !run.isPause;
    // Says nothing unless both sides are up. The message names the pair, so each pair is timed on
    // its own.
    const auto forbidTogether = [this](Sight one, std::span<const Sight> others) {
        for (const Sight& other : others) {
            if (one.isUp && other.isUp) ForbidLasting(fmt::format("{} is up with {}", one.name, other.name));
        }
    };

    // No two of these may be up together. Five screens make ten pairs.
    const Sight screens[] = {{"the song list", IsUp(manager.stagesCanvas)},
                             {"the play screen", isInPlay || IsUp(manager.gamePlayCanvas)},
                             {"the loading card", manager.loadStageCanvas->IsActive()},
                             {"the avatars", IsUp(manager.popupCharacter->anim)},
                             {"the themes", IsUp(manager.popupMap->anim)}};
    // Starting the rest at i + 1 meets each pair once and never sets a screen against itself; for
    // the last screen the rest is empty.
    for (std::size_t i = 0; i < std::size(screens); ++i) forbidTogether(screens[i], std::span(screens).subspan(i + 1));

    const Sight result{"the result", IsUp(manager.popupGameOver->anim)};
    const Sight editor{"the editor", IsUp(UIStageEdit::instance()->anim)};
    const Sight bottomMenu{"the bottom menu", IsUp(manager.menuBottom)};
    const Sight pauseMenu{"the pause menu", manager.resumeGroup->IsActiveInScene()};
    const Sight gift{"the gift", GiftHelper::PopupState() == UIAnimation::State::IsShow};
    const Sight settings{"the settings", IsUp(manager.popupSettings)};
    const Sight messageBox{"the message box", IsUp(manager.popupMesBox->anim)};
    const Sight topMenu{"the top menu", IsUp(manager.menuTop)};
    // A paused run is not "a run" here, so the pause menu and the settings may be open over it.
    forbidTogether({"a run", isRunning}, {{result, pauseMenu, gift, settings, messageBox, topMenu}});
    forbidTogether({"a song", manager.IsBusyWithASong()}, {{editor, bottomMenu}});
    // Turned round: the result and the pause menu make sense only while the game content is
    // active.
    forbidTogether({"no song", !isInPlay}, {{result, pauseMenu}});
    forbidTogether({"the splash", IsUp(manager.splashCanvas)}, {{screens[0], editor, settings}});
}

void GameWatch::CheckSongList() {
    if (!game.IsOnSongList()) return;
    const Track& focused = *StageListView::GetCurrentStageView()->track;
    const TrackPtr& current = game.Manager().CurTrack();
    // A flung list coasts for a while, and the song only changes once it has come to rest.
    if (!current || current->id != focused.id) {
        ForbidLasting("the song in focus is not the current one", longestSongChangeSeconds);
    }

    // The player's own songs may well be unplayable.
    const bool isPackaged = !focused.id.empty() && focused.urlAudio.empty();
    // The clip's name is compared with the track's id, so music counts as right only if it is both
    // playing and the song in focus.
    if (isPackaged && !(MusicManager::IsPlaying() && MusicManager::Clip()->Name() == focused.id)) {
        ForbidLasting("the song in focus is not the one that plays", longestSongChangeSeconds);
    }
}

// `what` serves as key and as report, so it must read the same in every frame, without changing
// numbers, or its time would start over each time. A frame of two seconds counts as 0.05 s, so the
// usual limit of one second takes some twenty frames at least.
void GameWatch::ForbidLasting(const std::string& what, double longestSeconds) {
    Held& state = held[what];
    state.lastFrame = Time::Frame();
    // What is on its way out needs frames to go, and time, which an advert stops.
    state.seconds += std::min(Time::Delta(), longestCountedFrame);
    if (state.seconds > longestSeconds) Report(what);
}

void GameWatch::CheckMusic() {
    const PlayerController& run = game.Run();
    if (!run.isStart) return musicLead.reset();
    if (!musicLead) {
        const float latency = MusicManager::Latency();
        // Fixed once per run. With a latency of 0.03 and a user offset of -0.05 the sum is
        // negative and the lead is -0.02; with an offset of -0.01 the sum is 0.02, and the lead
        // stays at the plain 0.03.
        musicLead = latency + run.autoLatencyForUser < 0 ? latency + run.autoLatencyForUser : latency;
    }

    const std::string& song = game.Manager().CurTrack()->id;
    const AudioClipPtr clip = MusicManager::Clip();
    if (game.Manager().CurStage()->id != song) Report("A run of " + song + " counts for another song");
    // Stops here, since the position and length below would be measured against the wrong clip, or
    // none.
    if (!clip || clip->Name() != song) return Report("A run of " + song + " has other music");

    const float position = run.elapsedTime + *musicLead;
    // Near the ends the music may rightly be silent: with a negative lead, the run starts before
    // its music does.
    if (position < musicToleranceSeconds || position > clip->Length() - musicToleranceSeconds) return;
    // The two flags must differ. Equal and true means music in a pause, equal and false means a
    // run without sound.
    if (MusicManager::IsPlaying() == run.isPause) Report(run.isPause ? "Music plays in a pause" : "A run is silent");
    // With a lead of 0.03 and 12.5 s on the run's clock, 12.53 is expected; 12.54 is off by 0.01
    // and is reported.
    if (std::abs(MusicManager::AudioTime() - position) > musicToleranceSeconds) {
        Report(fmt::format("The music is at {} s instead of {} s", MusicManager::AudioTime(), position));
    }
}

// Later faults are often only the results of the first, so they are dropped.
void GameWatch::Report(const std::string& what) {
    if (fault.empty()) fault = fmt::format("{:.2f}  {}", game.Now(), what);
}
