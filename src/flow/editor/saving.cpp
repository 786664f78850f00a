// The editor's Save and Delete.
#include "base/text.h"
#include "data/www_helper.h"
#include "flow/editor/catalogue_edits.h"
#include "flow/editor/song_files.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_list_view.h"
#include "songs/midi_helper.h"
#include "songs/song_file_names.h"
#include "ui/messages/ui_toast.h"

namespace {

// A download address is taken on trust: the player may be offline.
Task CheckAudio(std::string address, bool* isGood) {
    *isGood = true;
    if (WWWHelper::IsDownloadAddress(address)) co_return;
    const auto judge = [isGood](FileStatus status, const AudioClipPtr&) { *isGood = status == FileStatus::Success; };
    auto load = WWWHelper::DoLoadFileWWW<AudioClipPtr>(address, judge);
    co_await load;
}

Task CheckNotes(std::string address, bool* isGood) {
    *isGood = true;
    if (WWWHelper::IsDownloadAddress(address)) co_return;
    // Judged by the notes alone, so a file that loads without any is refused too.
    const auto judge = [isGood](FileStatus, const std::vector<NoteData>& notes) { *isGood = !notes.empty(); };
    const int type = IsContentFilePath(address) ? MidiHelper::MidiType::Easy : MidiHelper::MidiType::Default;
    auto load = MidiHelper::DoLoadMidiOffline(judge, address, type);
    co_await load;
}

// The cache knows a download by the song's id alone, so it would go on answering with the file of the old address.
void DropCachedCopy(const std::string& oldAddress, const std::string& newAddress, const std::string& cacheName) {
    // Needed only when both are downloads. The cached file then keeps its name, so Finish would
    // count it as still used and spare it. A change to a local file leaves the old copy unused,
    // and Finish deletes it.
    if (oldAddress != newAddress && WWWHelper::IsDownloadAddress(oldAddress) &&
        WWWHelper::IsDownloadAddress(newAddress)) {
        WWWHelper::Delete(cacheName);
    }
}

}  // namespace

// Runs after ValidateTrack has filled the working copies. The editor's buttons ignore clicks until
// EndWork, so no click can start a second save or a deletion during the two waits. When both files
// are bad, only the audio is reported.
Task UIStageEdit::CheckFilesAndSave() {
    bool hasAudio = false;
    bool hasNotes = false;
    BeginWork("");
    auto audio = CheckAudio(track->urlAudio, &hasAudio);
    co_await audio;
    auto notes = CheckNotes(track->urlMidi, &hasNotes);
    co_await notes;
    EndWork();

    if (!hasAudio) {
        Refuse("The mp3 source cannot be played...");
    } else if (!hasNotes) {
        Refuse("The midi source holds no notes...");
    } else {
        Save();
    }
}

void UIStageEdit::Save() {
    const DateTime now = DateTime::Now();
    SetStatusInfo("Update at " + now.ToString("HH:mm dd/MM/yyyy"));
    track->updateTime = now.ToString();
    // TakeId has refused an id that another song holds, so a match is the song that was opened. No
    // match means a new song, or an opened one that was given a new id.
    const TrackPtr song = FindTrack(GameState::Player(), track->id);
    song ? UpdateSong(song) : AddSong();
}

void UIStageEdit::UpdateSong(const TrackPtr& song) {
    // Taken before the fields are overwritten, as the old addresses are gone afterwards.
    const auto formerFiles = FilesOf(*song);
    if (song->urlAudio != track->urlAudio) GameUIManager::Current().ForgetAudioOf(song->id);
    DropCachedCopy(song->urlAudio, track->urlAudio, CachedAudioName(song->id));
    DropCachedCopy(song->urlMidi, track->urlMidi, CachedNotesName(song->id));

    song->name = track->name;
    song->artist = track->artist;
    song->urlAudio = track->urlAudio;
    song->urlMidi = track->urlMidi;
    song->index = track->index;
    song->updateTime = track->updateTime;
    PlaceSong(GameState::Player(), song);
    Finish(song->name + " is updated...!", song, formerFiles);
}

// Also for a saved song under a new id. The stars stay with the song that earned them.
void UIStageEdit::AddSong() {
    // A clone, so that the catalogue does not share the editor's working copy.
    const TrackPtr song = track->Clone();
    PlaceSong(GameState::Player(), song);
    GameState::Player().stages.push_back(std::make_shared<Stage>(Stage{.id = stage->id, .unlock = stage->unlock}));
    // There are no former files to delete: under a new id, the song that was opened stays in the
    // catalogue with its own.
    Finish(song->name + " is added...!", song, {});
}

void UIStageEdit::Delete() {
    // Looks up the id that was opened, not the one now typed in the field.
    const TrackPtr song = IsNewSong() ? nullptr : FindTrack(GameState::Player(), editedId);
    if (!song) return ShowNotice("Stage null or not found...!");
    GameUIManager::Current().popupMesBox->Show("Delete", "Do you want delete " + song->name + " ???", "", false,
                                               [this, song] { DeleteSong(song); }, {});
}

void UIStageEdit::DeleteSong(const TrackPtr& song) {
    UserData& player = GameState::Player();
    GameUIManager::Current().ForgetAudioOf(song->id);
    // `song` still holds the record once it has left the list, and its name and files are read
    // below. Removal must come before Finish, which spares the files of songs in the catalogue.
    RemoveSong(player, song);

    TrackPtr neighbour;
    for (const TrackPtr& other : player.tracks) {
        // The lowest remaining index wins, not the nearest: deleting 1 from 0, 1 and 2 shows 0. It
        // stays null when no song is left.
        if (!other->id.empty() && (!neighbour || other->index < song->index)) neighbour = other;
    }
    Finish(song->name + " is deleled...!", neighbour, FilesOf(*song));
}

void UIStageEdit::Finish(const std::string& notice, const TrackPtr& songToShow, const Files& formerFiles) {
    UserData& player = GameState::Player();
    GameUIManager::UpdateTrackList();
    GameUIManager::UpdateStageList();
    GameUIManager::CurTrack() = songToShow;
    GameUIManager::CurStage() = songToShow ? FindStage(player, songToShow->id) : nullptr;
    player.lastPlayStage = songToShow ? songToShow->index : 0;

    // The former files stay for as long as the save file names them.
    if (GameUIManager::SaveUserDataAndWait()) {
        DeleteUnusedFiles(player, formerFiles);
        ShowNotice(notice);
    } else {
        UIToast::ShowError("The change could not be saved. Is the disk full?");
    }
    track.reset();
    // Once hidden, the panel clears `newFiles`. After a failed save the change is still in the
    // catalogue in memory, so the files that it uses are spared.
    anim->Hide();
    GameUIManager::ReloadStageListView();
    StageListView::ScrollTo(player.lastPlayStage);
}
