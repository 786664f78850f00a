// The editor's way from an MP3 to a note file.
#include "data/game_state.h"
#include "data/www_helper.h"
#include "engine/controls/input_field.h"
#include "flow/editor/song_files.h"
#include "flow/editor/ui_stage_edit.h"
#include "flow/texts.h"
#include "songs/midi_creator.h"
#include "songs/song_file_names.h"
#include "ui/messages/ui_toast.h"

namespace {

// A song needs more notes than this.
constexpr int tooFewNotes = 50;
constexpr const char* offlineMessage = "Please connect to the internet...";

struct Outcome {
    bool isDone = false;
    FileStatus status = FileStatus::Fail;
    std::string path;
};

// Picks the source by the path: an empty one means a packaged resource found by id, a plain path a
// local file, and an address a download kept under `cacheName`. The status is dropped, so the
// caller knows a failure by a `clip` that is still null.
Task LoadAudio(const FileUtils::SongData& song, const std::string& cacheName, AudioClipPtr* clip) {
    const auto keep = [clip](FileStatus, AudioClipPtr loaded, const auto&...) { *clip = std::move(loaded); };
    if (song.filePath.empty()) return WWWHelper::DoLoadResourceAsync<AudioClipPtr>(song.id, keep);
    if (!WWWHelper::IsDownloadAddress(song.filePath)) {
        return WWWHelper::DoLoadFileWWW<AudioClipPtr>(song.filePath, keep);
    }
    return WWWHelper::DoGetFile<AudioClipPtr>(song.filePath, cacheName, keep);
}

std::string Explanation(FileStatus failure) {
    if (failure == FileStatus::IOException) return "The notes could not be saved. Is the disk full?";
    return Localized("SongTooShortOrQuiet");
}

}  // namespace

void UIStageEdit::CreateMidiClick() {
    // A failure arrives here as an empty path. It clears the notes field, and DeleteUnusedFiles
    // later skips the empty entry in `newFiles`.
    const auto keep = [this](const std::string& path) {
        createdNotes = path;
        newFiles.emplace_back(path);
        midUrl->SetValue(path);
    };
    // When a saved song plays abc.mid, the new notes go to abc-2.mid, so that song's notes stay
    // intact even if the panel is closed without saving.
    CreatMidi(keep, FreeNoteFileStem(GameState::Player(), track->id) + ".mid");
}

void UIStageEdit::CreatMidi(PathAnswer onDone, const std::string& fileName) {
    UIStageEdit* editor = instance();
    if (!editor || !editor->IsRunning() || !editor->audioFile) return Call(onDone, "");
    editor->creation = editor->StartTask(editor->DoCreatMidi(std::move(onDone), fileName));
}

// Both parameters are taken by value, because the coroutine goes on after CreatMidi has returned
// and references could dangle.
Task UIStageEdit::DoCreatMidi(PathAnswer onDone, std::string fileName) {
    const std::string stem = std::filesystem::path(fileName).stem();
    const std::string cacheName = CachedAudioName(stem);
    BeginWork("Creating...");
    const bool needsDownload = WWWHelper::IsDownloadAddress(audioFile->filePath) && !WWWHelper::IsExit(cacheName);
    // Listed before the download starts, so that closing the panel midway still clears the file
    // unless a song uses it.
    if (needsDownload) newFiles.push_back(WWWHelper::FileNameToPath(cacheName));
    if (needsDownload && !WWWHelper::IsConnected()) {
        UIToast::ShowError(offlineMessage);
        FailCreation(std::string("[LoadFile] ERROR!\n") + offlineMessage, onDone);
        co_return;
    }

    AudioClipPtr clip;
    auto load = LoadAudio(*audioFile, cacheName, &clip);
    co_await load;
    if (!clip) {
        FailCreation("[LoadFile] ERROR!\nThis file cannot be played as an MP3.", onDone);
        co_return;
    }

    // The note file is named after the clip. The analysis may outlast this task, which ends when the panel closes.
    clip->SetName(stem);
    const auto outcome = std::make_shared<Outcome>();
    // The callback shares ownership of the outcome, so a late answer has somewhere valid to go.
    // `isDone` tells an answer of Fail from no answer yet, as Fail is also the initial status.
    const auto keep = [outcome](const std::string& path, FileStatus status) { *outcome = {true, status, path}; };
    MidiCreator::CreatMidiFile(keep, clip, tooFewNotes);
    while (!outcome->isDone) co_await NextFrame;

    if (outcome->status != FileStatus::Success) {
        FailCreation("Creat midi ERROR!!!\n" + Explanation(outcome->status), onDone);
        co_return;
    }
    EndWork();
    SetStatusInfo(fileName + " is created!");
    Call(onDone, outcome->path);
}

// Work ends before `onDone` is called, so the callback finds the editor idle again.
void UIStageEdit::FailCreation(const std::string& status, const PathAnswer& onDone) {
    SetStatusInfo(status);
    UIToast::ShowError("Creat midi failed...");
    EndWork();
    Call(onDone, "");
}
