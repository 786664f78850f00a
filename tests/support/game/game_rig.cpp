/*
 * Drives the whole game from launch to result by stepping the host until a condition holds, then
 * acting. Two predicates carry most of it: one tells that the song list is at rest, the other that
 * a tap would start a run, and the launch, focus and run helpers wait on them before they touch
 * anything. Stored data is prepared in short launches of their own, which end before the test's
 * launch begins. The simulated player belongs to one run and is dropped when the game starts anew.
 */
#include "support/game/game_rig.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "data/storage_helper.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "flow/popups/popup_game_over.h"
#include "flow/song_list/stage_list_view.h"
#include "scenes/game_scenes.h"
#include "ui/messages/ui_toast.h"
#include "ui/root/ui_manager.h"

namespace {

// Shared by all waits in this rig, so a game that hangs fails the test instead of stepping on for
// good.
constexpr double longestLoad = 60;

bool IsOverlayUp() {
    const UIToast* toast = UIToast::instance();
    return toast && toast->deActiveObject && toast->deActiveObject->IsActiveInScene();
}

}  // namespace

// The scripted services go in first, so that `configure` can still replace one of them for a
// single test.
GameRig::GameRig() {
    beforeLaunch = [this] {
        services.Install();
        Call(configure);
    };
}

// The game must end before the services that it has borrowed.
GameRig::~GameRig() {
    Kill();
}

// The last player refers to a run of the previous launch, so he goes before a new one begins.
void GameRig::Start() {
    player.reset();
    HeadlessHost::Launch(GameScenes());
}

// Either predicate is only true when the UI manager exists, so the splash is looked at last and
// Manager() is not called too early.
void GameRig::Launch() {
    Start();
    const auto isUp = [this] {
        return (IsOnSongList() || IsRunReady()) && Manager().splashCanvas->state == UIAnimation::State::IsHide;
    };
    RunUntil(isUp, longestLoad, "the first screen");
}

// A first launch may open straight into a run, which is left again before the wait for the list.
void GameRig::LaunchToSongList() {
    Launch();
    if (IsRunReady()) Manager().BackFromGamePlay();
    WaitForSongList();
}

void GameRig::Relaunch() {
    Quit();
    Launch();
}

void GameRig::StoreRecord(const UserData& record) {
    StorePreferences([&] { StorageHelper::SaveData("UserData", record); });
}

// Launches the host without the game's scenes, so that no game code runs that could change what
// `write` stores.
void GameRig::StorePreferences(const Action& write) {
    HeadlessHost::Launch();
    write();
    Quit();
}

// Takes two launches: a full one that lets the game write its own first record, then a bare one
// that loads, edits and saves it.
void GameRig::StoreProgress(const std::function<void(UserData&)>& edit) {
    Launch();
    Quit();
    StorePreferences([&] {
        UserData record = StorageHelper::LoadData("UserData").value();
        Call(edit, record);
        StorageHelper::SaveData("UserData", record);
    });
    // Drops the events of the launch made here, so that a test counts only those of its own.
    services.analytics.events.clear();
}

bool GameRig::IsOnSongList() const {
    const GameUIManager* manager = GameUIManager::instance();
    return manager && manager->stagesCanvas->state == UIAnimation::State::IsShow && !manager->IsBusyWithASong() &&
           StageListView::GetCurrentStageView() && !IsOverlayUp();
}

// The instances are tested first because Manager() and Run() below rely on them. A run that is
// under way or just starting does not count as ready, nor does one that still has a result panel
// on it.
bool GameRig::IsRunReady() const {
    if (!GameUIManager::instance() || !MapRegenaration::instance()) return false;
    return Manager().gameContent->IsActive() && Run().isCanTouch && !Run().isStart && !Run().IsStarting() &&
           !IsOverlayUp() && Manager().popupGameOver->anim->state == UIAnimation::State::IsHide;
}

void GameRig::WaitForSongList() {
    RunUntil([this] { return IsOnSongList(); }, longestLoad, "the song list");
}

void GameRig::WaitForRun() {
    RunUntil([this] { return IsRunReady(); }, longestLoad, "a ready run");
}

void GameRig::WaitForStillness() {
    RunUntil([] { return !UIManager::Panels().IsAnyMoving(); }, longestLoad, "the panels to come to rest");
}

// Placeholders have an empty id and do not move `place`, because the && stops before the
// increment. With cards "", "a", "b", song 1 passes "a" at place 0 and returns "b" at place 1.
StageViewSnap& GameRig::Card(int song) {
    int place = 0;
    for (const auto& card : Ref(StageListView::instance())->listView) {
        if (!card->track->id.empty() && place++ == song) return *card;
    }
    throw std::runtime_error("The list has no song " + std::to_string(song));
}

Stage& GameRig::Song(int song) {
    return *Card(song).stage;
}

void GameRig::FocusSong(int song) {
    // The list scrolls by itself just after it has appeared.
    constexpr double settleSeconds = 1;
    // Waits twice, since the list's own scrolling during the pause may have taken it out of rest.
    // The card's index is read only after that, and it can differ from `song` because it is the
    // card's own index.
    WaitForSongList();
    Run(settleSeconds);
    WaitForSongList();
    const int index = Card(song).index;
    if (StageListView::CurrentIndex() != index) StageListView::ScrollTo(index);
    RunUntil([&] { return IsOnSongList() && StageListView::CurrentIndex() == index; }, longestLoad, "the song's card");
}

void GameRig::ClickSong(int song) {
    FocusSong(song);
    ControlHandle(*this, Card(song).button->Object()).Click();
}

void GameRig::OpenSong(int song) {
    ClickSong(song);
    WaitForRun();
}

// The reference holds until the next StartRun or Start, both of which destroy this player.
SimulatedPlayer& GameRig::StartRun(PlayStyle style) {
    WaitForRun();
    player.emplace(*this, style).StartRun();
    return *player;
}

void GameRig::Play(PlayStyle style) {
    StartRun(style).PlayToTheEnd();
}

// The text also counts while the toast moves in or out, since only the hidden state gives an empty
// string.
std::string GameRig::Toast() {
    const UIToast* toast = UIToast::instance();
    return toast && UIToast::anim()->state != UIAnimation::State::IsHide ? toast->message->text : "";
}

std::vector<std::string> GameRig::UnhandledFailures() const {
    std::vector<std::string> failures;
    std::ranges::copy_if(errors, std::back_inserter(failures),
                         [](const std::string& line) { return line.starts_with("Unhandled failure"); });
    return failures;
}
