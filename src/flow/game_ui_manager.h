// The app controller: the front door to start-up, progress, a song's preparation, the menus and the back key. Each of
// those is implemented in a file of its own, and the rules behind them are plain functions over the records.
#pragma once

#include "data/download_deadline.h"
#include "data/file_status.h"
#include "data/game_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/template.h"
#include "songs/note_data.h"
#include "ui/panels/ui_animation.h"

class Button;
class CharacterListView;
class CharacterView;
class MapListView;
class MapView;
class PopupGameOver;
class PopupMesBox;
class StageViewSnap;
class Text;
class Toggle;

// How far the current song's preparation has come. It never goes beyond START.
enum class GameStatus { ERROR = -1, WAIT, LOADING, INIT, START, PLAY, PAUSE, RESUME, RESTART, REBORN, GAMEOVER };

// Its object stays active for as long as the main scene lives.
class GameUIManager : public Component, public SingleInstance<GameUIManager> {
public:
    using Answer = std::function<void(bool)>;
    using StatusAnswer = std::function<void(FileStatus)>;

    // Seconds that the loading card flies.
    static constexpr float flightTime = 0.3f;

    // Throws when there is no main scene.
    static GameUIManager& Current() { return *Ref(instance()); }

    static ::UserData& UserData() { return GameState::Player(); }
    static ::GameConfig& GameConfig() { return GameState::Config(); }
    static TrackPtr& CurTrack() { return GameState::Get().curTrack; }
    static StagePtr& CurStage() { return GameState::Get().curStage; }
    static int TotalStars() { return GameState::TotalStars(); }

    // Start-up and the app's life.
    void LoadGameData();
    void ShowStageList();
    static void CreateTestingAB();
    void SwitchUserAB();
    static void SetABTesting() {}
    static void SetNotification(const std::string& onAction);

    // Progress. Nothing is saved until start-up has loaded the record; `resetData` wipes all that is stored.
    static void SaveUserData(bool resetData = false);
    // Answers whether the record is now on disk.
    static bool SaveUserDataAndWait();
    static ::UserData LoadUserData();
    static void UpdateStage(int star, int process, int perfect, int score);
    static StagePtr CheckTrackPrevUnlock(StagePtr stage, bool updateStageView);
    static StagePtr CheckTrackNextUnlock(const StagePtr& stage, bool updateStageView);
    // Opens the current song for that many minutes; -1 is for a lifetime.
    void UnlockStage(int minute);
    void ResetGameData(bool resetPlayerData);
    static void UnlockAllTracks(const Toggle& toggle);
    void EditStage(bool createNew);

    // The catalogue.
    static void LoadContentOffline();
    static void UpdateTrackList();
    static void UpdateStageList();
    static void ReloadStageListView();
    // The lists share their entries with whoever changes one, so there is nothing to write back.
    static void UpdateTrackData(const Track& /*track*/) {}
    static void UpdateStageData(const Stage& /*stage*/) {}

    // The current song's files. A load that a later one has overtaken reports Fail and changes nothing.
    static void LoadAudioClip(StatusAnswer status, bool autoPlay, bool download);
    // Downloads end by the deadline, whatever the servers do.
    Task DoLoadAudioClip(StatusAnswer status, bool autoPlay, bool downloadToPlay, DownloadDeadline deadline = {});
    Task DoLoadMidi(StatusAnswer status, DownloadDeadline deadline = {});
    // After a song's audio has changed, so that it is loaded anew.
    void ForgetAudioOf(const std::string& id);

    // Preparing and playing. An absent track, stage or card keeps the current one.
    static ::GameStatus GameStatus();
    static void SetGameStatus(::GameStatus status);
    static void LoadStage(TrackPtr track, StagePtr stage, StageViewSnap* stageView, float time = flightTime);
    // The current song, or the last open one when that cannot be played.
    static void LoadStage();
    Task DoPrepairDataToPlay(Answer actionOnDone);
    void OnLoadGameDone(Action actionOnDone);
    void OnLoadGameFail(Action actionOnDone);
    static void ShowError(FileStatus status);
    static void WWWHelper_OnProgressStatus(FileStatus status, float percent);
    void GamePause();
    void GameResume();
    void NextToPlay(TrackPtr track, StagePtr stage, StageViewSnap* stageView);
    void BackFromGamePlay();
    // A song is being prepared or is on the play screen, so the current song must not change.
    bool IsBusyWithASong() const { return isPreparing || gameContent->IsActive(); }

    // The menus.
    void GoBack();
    void ShowMain(bool show);
    static void NextLanguage(int next);
    // Asks for a rating only from a player with more than `count` stars.
    void RateMe(int count);
    void ApplicationQuitShow();

    // For those who prepare the catalogue.
    void DownLoadAllContent();
    void DownLoadAllContentBackup();
    void AnalysicAllContent();

    Ref<UIAnimation> splashCanvas;
    Ref<UIAnimation> stagesCanvas;
    Ref<UIAnimation> gamePlayCanvas;
    Ref<UIAnimation> menuTop;
    Ref<UIAnimation> menuBottom;
    Ref<UIAnimation> menuInGame;
    Ref<UIAnimation> popupSettings;
    Ref<UIAnimation> popupAbout;
    Ref<CharacterListView> popupCharacter;
    Ref<MapListView> popupMap;
    Ref<PopupGameOver> popupGameOver;
    Ref<PopupMesBox> popupMesBox;
    // The card that flies from the list to the centre. The loading overlay is on a child of it.
    Ref<SceneObject> loadStageCanvas;
    // The player object's parent, active while a song is on the play screen.
    Ref<SceneObject> gameContent;
    Ref<SceneObject> touchPanel;
    Ref<SceneObject> pauseGroup;
    Ref<SceneObject> resumeGroup;
    Ref<Text> textResume;
    Ref<Button> buttonAB;
    Ref<Text> buttonABContent;
    Template localizationHelper;
    Ref<Text> localizationText;
    AudioClipPtr audioClipDefault;

    Ref<StageViewSnap> curStageView;
    Ref<CharacterView> curCharView;
    Ref<MapView> curMapView;
    AudioClipPtr clip;
    std::vector<NoteData> notes;
    std::string logMes;
    bool isNeedCheckGameConfig = false;
    Event<::GameStatus> onGameStatusChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    Task DoLoadGameData();
    Task ShowSplash();
    void LoadRecord();
    void BindButtonAB();
    void OpenFirstScreen();
    void ListenForFailedSaves();
    Task TellOfFailedSave();
    // Answers whether there was anything to tell.
    bool TellOfDamagedFiles();
    Task DoResetPlayerData(bool resetPlayerData);
    void LeavePlay();

    void TakeClip(AudioClipPtr loaded, const std::string& id, const StatusAnswer& status, bool autoPlay);
    void PlayDefaultClip(bool autoPlay);
    Task FlyToCentre(float time);
    void ClearPlayScreen();
    void ShowPauseControls(bool isPaused);

    void RhythmHelper_OnRhythmHandle(float data);
    void OnSetLocalized(bool status);

    ::GameStatus gameStatus = ::GameStatus::WAIT;
    bool isRecordLoaded = false;
    bool isPreparing = false;
    // Damaged files are told of once, however often start-up runs.
    bool hasToldOfDamage = false;
    // Set by a data reset that could not take the record away, until the player is told.
    bool hasResetFailed = false;
    int latestAudioRequest = 0;
    // Start-up, or the reset that leads to it.
    TaskHandle startUp;
};
