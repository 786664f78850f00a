/*
 * Runs the editor panel on clones of a track and its stage, so that the catalogue stays unchanged
 * while fields are edited. Show fills the fields, and the Take methods check them and copy them
 * back into the clones before a click on Save or Create goes any further. `isWorking` is the
 * shared lock: BeginWork sets it, EndWork clears it, and the panel's clicks and picked files are
 * ignored in between. Files gathered on the way are listed in `newFiles` and, once the panel has
 * hidden, go to DeleteUnusedFiles.
 */
#include "flow/editor/ui_stage_edit.h"

#include "base/number_format.h"
#include "base/text.h"
#include "data/game_state.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/tasks/main_thread.h"
#include "flow/editor/catalogue_edits.h"
#include "flow/editor/song_files.h"
#include "flow/notices.h"
#include "songs/midi_creator.h"
#include "songs/midi_helper.h"
#include "ui/messages/ui_toast.h"
#include "ui/panels/ui_animation.h"

using FileType = PickerHelper::FileType;

void UIStageEdit::OnCreate() {
    BecomeInstance();
    if (!anim) anim = Object().Get<UIAnimation>();

    const auto whenIdle = [this](Button& button, const Action& action) {
        button.onClick.Subscribe(*this, [this, action] {
            if (track && !isWorking) action();
        });
    };
    whenIdle(*browseMp3UrlButton, [this] { Browse(FileType::Mp3); });
    whenIdle(*browseMidUrlButton, [this] { Browse(FileType::Mid); });
    whenIdle(*createMidiButton, [this] {
        if (ValidateToMidi()) CreateMidiClick();
    });
    whenIdle(*saveButton, [this] {
        if (ValidateTrack()) StartTask(CheckFilesAndSave());
    });
    whenIdle(*deleteButton, [this] { Delete(); });

    const auto showStatus = [this](const std::string& text) { SetStatusInfo(text); };
    PickerHelper::OnPickCompleted().Subscribe(*this, [this](const std::string& path) { OnPickerCompleted(path); });
    PickerHelper::OnPickFailed().Subscribe(*this, showStatus);
    MidiCreator::OnStatusChanged().Subscribe(*this, [this](const std::string& text) {
        // The analysis can outlast the panel's task, and its late messages must not overwrite a
        // newer status.
        if (isWorking) SetStatusInfo(text);
    });
    MidiHelper::OnProcessChanged().Subscribe(*this, [this](float percent) { OnProcessChanged(percent); });
    // `newFiles` is emptied as it is handed over, so the next closing does not go through the same
    // files again.
    anim->onHideCompleted.Subscribe(*this,
                                    [this] { DeleteUnusedFiles(GameState::Player(), std::exchange(newFiles, {})); });
    EditCompleted.Raise(nullptr, nullptr);
}

void UIStageEdit::OnDisable() {
    // Closing can end a running task before it calls EndWork itself, which would leave the lock
    // set and the overlay up.
    EndWork();
}

void UIStageEdit::Show(const TrackPtr& track, const StagePtr& stage) {
    UIStageEdit* editor = instance();
    if (!editor) return;
    if (track && stage) editor->ShowPrivate(*track, *stage);
    editor->anim->Show();
}

void UIStageEdit::ShowPrivate(const Track& shownTrack, const Stage& shownStage) {
    track = shownTrack.Clone();
    stage = shownStage.CloneToClound();
    stage->unlock = 1;
    editedId = track->id;
    createdNotes.clear();
    if (IsNewSong()) {
        track->name = track->artist = "";
        // A new song goes last: with 12 songs it gets index 12, shown as 13.
        track->index = CountSongs(GameState::Player());
    }

    title->SetValue(track->name);
    subTitle->SetValue(track->artist);
    index->SetValue(ToText(track->index + 1));
    id->SetValue(track->id);
    mp3Url->SetValue(track->urlAudio);
    midUrl->SetValue(track->urlMidi);
    audioFile = FileUtils::Convert(track->urlAudio);
    SetStatusInfo(IsNewSong() ? "" : "Update at " + track->updateTime);
    onOpened.Raise();
}

void UIStageEdit::SetStatusInfo(const std::string& text) {
    if (info) info->text = text;
}

void UIStageEdit::Browse(FileType type) {
    pickType = type;
    if (type == FileType::Mp3) return PickerHelper::PickFile("Select MP3 file", "audio/*", true, "");
    PickerHelper::PickFile("Select MIDI file", "*/*", true, "");
}

void UIStageEdit::OnPickerCompleted(const std::string& path) {
    const auto picked = FileUtils::Convert(path);
    if (!picked || isWorking) return;
    newFiles.emplace_back(path);
    SetStatusInfo(path);
    if (pickType == FileType::Mid) return midUrl->SetValue(path);

    // Notes made from the former audio do not fit the new one, while notes from elsewhere are
    // kept. The comparison needs the old address, so it comes before the field is set.
    if (path != mp3Url->Value() && midUrl->Value() == createdNotes) midUrl->SetValue("");
    audioFile = picked;
    mp3Url->SetValue(picked->filePath);
    title->SetValue(picked->name);
    subTitle->SetValue(picked->artist);
    // Under another id, Save would add a second song instead of changing this one.
    if (IsNewSong()) id->SetValue(picked->id);
}

void UIStageEdit::OnProcessChanged(float percent) {
    // The panel may be gone by the time the posted step runs, hence the Ref and its test.
    MainThread::Post([editor = Ref(this), percent] {
        if (editor) editor->SetStatusInfo("Creating midi file... " + ToText(percent) + "%");
    });
}

bool UIStageEdit::ValidateTrack() {
    // Stops at the first refusal, so the player gets one message at a time.
    return TakeIndex() && TakeAudio() && TakeNotes() && TakeTitle() && TakeId();
}

bool UIStageEdit::ValidateToMidi() {
    // The id is needed here because it names the note file.
    return TakeAudio() && TakeTitle() && TakeId();
}

bool UIStageEdit::TakeIndex() {
    if (Trim(index->Value()).empty()) return Refuse("Please fill index...", index);
    const auto number = ParseInt(index->Value());
    if (!number) return Refuse("The index must be a whole number...", index);
    // The field counts from 1: 3 becomes 2, and 0 or less becomes 0. PlaceSong limits the upper
    // end.
    track->index = stage->index = std::max(*number, 1) - 1;
    return true;
}

bool UIStageEdit::TakeAudio() {
    audioFile = FileUtils::Convert(mp3Url->Value());
    if (!audioFile) return Refuse("Please fill mp3 source...");
    track->urlAudio = mp3Url->Value();
    return true;
}

bool UIStageEdit::TakeNotes() {
    if (Trim(midUrl->Value()).empty()) return Refuse("Please fill midi source...");
    track->urlMidi = midUrl->Value();
    return true;
}

bool UIStageEdit::TakeTitle() {
    if (Trim(title->Value()).empty()) return Refuse("Please fill title...", title);
    track->name = title->Value();
    track->artist = subTitle->Value();
    return true;
}

bool UIStageEdit::TakeId() {
    const std::string wanted = Trim(id->Value());
    if (wanted.empty()) return Refuse("Please fill id...", id);
    if (!IsUsableId(wanted)) return Refuse("The id must be a plain file name, without / \\ or |...", id);
    // The song's own id passes only in the same letter case: changing Abc to abc is refused, as
    // IsIdTaken finds the song itself.
    if (wanted != editedId && IsIdTaken(GameState::Player(), wanted)) {
        return Refuse(wanted + " track id is exit...!", id);
    }
    track->id = stage->id = wanted;
    return true;
}

// Always returns false, so that a check can refuse and return in one statement.
bool UIStageEdit::Refuse(const std::string& message, const Ref<InputField>& field) {
    SetStatusInfo(message);
    ShowNotice(message);
    if (field) field->Select();
    return false;
}

void UIStageEdit::BeginWork(const std::string& message) {
    constexpr float toastSeconds = 15;
    isWorking = true;
    UIToast::ShowLoading(message, toastSeconds);
}

void UIStageEdit::EndWork() {
    // A second call does nothing, so OnDisable does not release an overlay that this panel no
    // longer holds.
    if (std::exchange(isWorking, false)) UIToast::ReleaseOverlay();
}
