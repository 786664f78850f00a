// The track editor: adds a song of the player's own to the catalogue, changes one, or deletes one.
#pragma once

#include <filesystem>

#include "data/file_status.h"
#include "data/records/stage.h"
#include "data/records/track.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/single_instance.h"
#include "services/sharing/picker_helper.h"
#include "songs/file_utils.h"

class Button;
class InputField;
class Text;
class UIAnimation;

// Nothing reaches the catalogue before Save. Its texts are English in every language.
class UIStageEdit : public Component, public SingleInstance<UIStageEdit> {
public:
    // The path is empty after a failure.
    using PathAnswer = std::function<void(const std::string& path)>;
    using OnEditDelegate = Event<TrackPtr, StagePtr>;

    static constexpr const char* TAG = "[UIStageEdit] ";

    // Opens the panel on copies of the two. A track without an id is a new song.
    static void Show(const TrackPtr& track, const StagePtr& stage);
    // Makes the note file `fileName`, in the data folder, from the audio of `audioFile`.
    static void CreatMidi(PathAnswer onDone, const std::string& fileName);

    void SetStatusInfo(const std::string& text);
    bool IsNewSong() const { return editedId.empty(); }
    bool IsCreatingNotes() const { return creation.IsRunning(); }

    Ref<InputField> mp3Url;
    Ref<InputField> midUrl;
    Ref<InputField> title;
    // The artist.
    Ref<InputField> subTitle;
    // Counts from 1.
    Ref<InputField> index;
    Ref<InputField> id;
    Ref<Button> browseMp3UrlButton;
    Ref<Button> browseMidUrlButton;
    Ref<Button> saveButton;
    Ref<Button> deleteButton;
    Ref<Button> createMidiButton;
    Ref<Text> info;
    // The one on its own object unless set.
    Ref<UIAnimation> anim;

    PickerHelper::FileType pickType = PickerHelper::FileType::Mp3;
    // The working copies. There is no track once it has been saved or deleted, so a second click does nothing.
    TrackPtr track;
    StagePtr stage;
    std::optional<FileUtils::SongData> audioFile;

    // Raised once, without a song, when the panel is created.
    OnEditDelegate EditCompleted;
    // When the fields have been filled for another song.
    Event<> onOpened;

private:
    using Files = std::vector<std::filesystem::path>;

    void OnCreate() override;
    void OnDisable() override;

    void ShowPrivate(const Track& shownTrack, const Stage& shownStage);
    void Browse(PickerHelper::FileType type);
    void OnPickerCompleted(const std::string& path);
    void OnProcessChanged(float percent);

    // Each takes its field into the working copies, or else tells the player what is wrong with it.
    bool ValidateTrack();
    bool ValidateToMidi();
    bool TakeIndex();
    bool TakeAudio();
    bool TakeNotes();
    bool TakeTitle();
    bool TakeId();
    bool Refuse(const std::string& message, const Ref<InputField>& field = {});

    Task CheckFilesAndSave();
    void Save();
    void UpdateSong(const TrackPtr& song);
    void AddSong();
    void Delete();
    void DeleteSong(const TrackPtr& song);
    void Finish(const std::string& notice, const TrackPtr& songToShow, const Files& formerFiles);

    void CreateMidiClick();
    Task DoCreatMidi(PathAnswer onDone, std::string fileName);
    void FailCreation(const std::string& status, const PathAnswer& onDone);

    // Blocks input until EndWork, or until the panel closes.
    void BeginWork(const std::string& message);
    void EndWork();

    // Of the song that was opened; empty for a new one.
    std::string editedId;
    // The note file that was last made here, which fits no other audio.
    std::string createdNotes;
    // Copied or made since the panel opened. Those that no song uses are deleted when it closes.
    Files newFiles;
    bool isWorking = false;
    TaskHandle creation;
};
