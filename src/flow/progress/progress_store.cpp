// The controller's care of the player record: storing it, and applying the catalogue and unlock rules to it.
#include "data/debug_mode.h"
#include "data/storage_helper.h"
#include "engine/controls/toggle.h"
#include "engine/io/preferences.h"
#include "flow/game_ui_manager.h"
#include "flow/progress/catalogue.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_list_view.h"

namespace {

constexpr const char* saveName = "UserData";
constexpr const char* openSongsKey = "StagesUnlock";

// A stamp that does not parse counts as opened just now, and lastHoursAgo then keeps the value it
// had.
void NoteLastOpen(const UserData& record) {
    GameState& state = GameState::Get();
    const auto stamp = DateTime::TryParse(record.updateTime);
    state.lastOpen = stamp.value_or(DateTime::Now());
    if (stamp) state.lastHoursAgo = (DateTime::Now() - *stamp).TotalHours();
}

}  // namespace

// Does nothing until a record is loaded, so a blank record cannot overwrite a stored one that has
// yet to be read.
void GameUIManager::SaveUserData(bool resetData) {
    GameUIManager* manager = instance();
    if (!manager || !manager->isRecordLoaded) return;
    if (!resetData) return StorageHelper::SaveData(saveName, UserData());

    // With the flag down, later save calls return early and do not write the emptied record back.
    manager->isRecordLoaded = false;
    CurTrack().reset();
    CurStage().reset();
    UserData() = {};
    Preferences::DeleteAll();
    // Has to follow DeleteAll, which would wipe it.
    Preferences::SetInt("debugStage", 1);
    Preferences::Save();
    manager->hasResetFailed = !StorageHelper::DeleteData(saveName);
}

bool GameUIManager::SaveUserDataAndWait() {
    // Without a loaded record this answers false and writes nothing.
    return Current().isRecordLoaded && StorageHelper::SaveDataAndWait(saveName, UserData());
}

UserData GameUIManager::LoadUserData() {
    auto record = StorageHelper::LoadData(saveName, &GameState::Get().saveReading);
    if (!record) return {};
    NoteLastOpen(*record);
    // A catalogue that fails to load is only logged: the player still gets the stored record, with
    // the addresses it already had.
    try {
        if (const auto packaged = LoadPackagedCatalogue(record->ABtesting)) {
            RefreshAddresses(*record, *packaged);
            DebugMode::Log("Update content from Json: " + record->ABtesting);
        }
    } catch (const std::runtime_error& failure) {
        DebugMode::LogError(std::string("Update content: ") + failure.what());
    }
    return std::move(*record);
}

// Folds the result into the current stage, then copies the bests to the row found by the current
// track's id, in case that row is a separate object. Without both a current stage and a current
// track, nothing changes.
void GameUIManager::UpdateStage(int star, int process, int perfect, int score) {
    const StagePtr stage = CurStage();
    if (!stage || !CurTrack()) return;

    const bool starsRose = FoldResult(*stage, star, process, perfect, score);
    if (const StagePtr row = FindStage(UserData(), CurTrack()->id)) {
        row->perfect = stage->perfect;
        row->process = stage->process;
        row->rank = stage->rank;
        row->unlockTemp = stage->unlockTemp;
    }
    if (const auto card = Current().curStageView; card && card->Object().IsActive()) card->FillData(stage, CurTrack());
    // Noted on every result, since UpdateStageList hands this text to RebuildStages.
    Preferences::SetString(openSongsKey, OpenSongsText(UserData()));
    UserData().lastPlayStage = stage->index;

    // Only a rise in stars is written out at once; other bests stay in memory until a later save.
    if (!starsRose) return;
    SaveUserData();
    Preferences::Save();
}

// The stage is changed in place and the same pointer comes back, null included.
StagePtr GameUIManager::CheckTrackPrevUnlock(StagePtr stage, bool /*updateStageView*/) {
    if (stage) OpenByPreviousSong(UserData(), GameConfig(), *stage);
    return stage;
}

// Asking has an effect: OfferNextSong opens the song it returns and counts it as played, so a
// repeated call can give another song or none.
StagePtr GameUIManager::CheckTrackNextUnlock(const StagePtr& stage, bool updateStageView) {
    StagePtr next = stage ? OfferNextSong(UserData(), GameConfig(), *stage) : nullptr;
    StageViewSnap* card = next && updateStageView ? StageListView::GetStageView(*next) : nullptr;
    if (card) card->FillData();
    return next;
}

void GameUIManager::UnlockStage(int minute) {
    constexpr double lifetimeDays = 99 * 365.25;
    const StagePtr stage = CurStage();
    if (!stage) return;
    const DateTime now = DateTime::Now();
    // Minus one stands for 99 years, or 36159.75 days. It is still a deadline: the permanent
    // unlock flag stays as it was.
    stage->unlockTemp = (minute == -1 ? now.AddDays(lifetimeDays) : now.AddMinutes(minute)).Ticks();
    if (const StagePtr row = FindStage(UserData(), stage->id)) row->unlockTemp = stage->unlockTemp;
    SaveUserData();
    if (curStageView) curStageView->FillData();
}

void GameUIManager::UnlockAllTracks(const Toggle& toggle) {
    // Replaces the stars as well as the lock in every row, so earned ranks give way to 0 or 2.
    for (const StagePtr& row : UserData().stages) {
        row->unlock = toggle.IsOn() ? 0 : 1;
        row->rank = toggle.IsOn() ? 0 : 2;
    }
    StageListView::ResetView(true);
}

void GameUIManager::LoadContentOffline() {
    try {
        const auto packaged = LoadPackagedCatalogue(UserData().ABtesting);
        if (!packaged) return;
        MergeCatalogue(UserData(), *packaged);
        DebugMode::Log("Load content from Json " + UserData().ABtesting);
    } catch (const std::runtime_error& failure) {
        DebugMode::LogError(std::string("LoadContentOffline ") + failure.what());
    }
}

void GameUIManager::UpdateTrackList() {
    RebuildCatalogue(UserData(), GameConfig());
}

void GameUIManager::UpdateStageList() {
    RebuildStages(UserData(), GameConfig(), Preferences::GetString(openSongsKey));
}

void GameUIManager::ReloadStageListView() {
    if (StageListView* list = StageListView::instance()) list->FillData(true);
}
