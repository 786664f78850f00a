// From a tap on a song's card to a road that is ready for the first tap, or back to the list when that fails.
#include "engine/frame_time.h"
#include "engine/render/canvas.h"
#include "engine/tasks/main_thread.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/play/ui_load_game.h"
#include "flow/progress/unlock_rules.h"
#include "flow/selection/map_list_view.h"
#include "flow/song_list/stage_list_view.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "music/music_manager.h"
#include "ui/messages/ui_toast.h"

namespace {

// The camera level handed to the map when its skin is set up, before either file is requested.
constexpr int smoothCameraLevel = 5;
constexpr float cardScaleAtCentre = 1.35f;
constexpr float cardFadeSeconds = 0.2f;
// Seconds that the status may still take to reach START once the build task itself has ended.
constexpr float roadTimeOut = 1;
constexpr float menuMusicFadeSeconds = 1;

// From the tap to the road, or back to the list, whatever the servers do.
constexpr double longestPreparationSeconds = 120;
// The card's flights, the loading bar, the road, the music's fade and the roll-back, which follow or precede the files.
constexpr double secondsBesideTheFiles = 10;

// Where the loading bar stands before each step counts.
constexpr float barAtAudio = 0.05f;
constexpr float barAtNotes = 0.7f;
constexpr float barAtRoad = 0.75f;

// Shared with the load's callback, which the music source may still hold when the preparation is gone.
struct PendingFile {
    std::shared_ptr<FileStatus> status = std::make_shared<FileStatus>(FileStatus::Download);

    // The answer captures the pointer and not the struct, so a late one still writes to a live
    // status after the waiting task is gone.
    GameUIManager::StatusAnswer Receiver() const {
        return [status = status](FileStatus result) { *status = result; };
    }
};

// Steps once a frame whatever the frame's length: from 0 to 0.05 takes two frames. A bar already
// at or past `share` is not moved.
Task CreepTo(float share) {
    while (UILoadGame::CurrentProcess() < share) {
        UILoadGame::Process(UILoadGame::creep);
        co_await NextFrame;
    }
}

// Ends when the file has its answer and the bar has reached `share`, whichever comes later. A slow
// file therefore pushes the bar past its share, while a quick one, even a failed one, waits for
// the bar: creeping alone, 0.05 to 0.7 is about 26 frames.
Task AwaitFile(Task load, PendingFile file, float share) {
    co_await load;
    while (*file.status == FileStatus::Download || UILoadGame::CurrentProcess() < share) {
        UILoadGame::Process(UILoadGame::creep);
        co_await NextFrame;
    }
}

Task LoadFiles(GameUIManager* manager, bool* areLoaded) {
    // One deadline of 110 seconds covers both files, so time spent on the audio is no longer there
    // for the notes.
    const DownloadDeadline deadline = DownloadDeadline::In(longestPreparationSeconds - secondsBesideTheFiles);
    const PendingFile audio;
    auto loadAudio = AwaitFile(manager->DoLoadAudioClip(audio.Receiver(), false, true, deadline), audio, barAtNotes);
    co_await loadAudio;
    // Leaves `*areLoaded` at the false its caller gave it, and the notes are never requested.
    if (*audio.status != FileStatus::Success) co_return;

    const PendingFile notes;
    auto loadNotes = AwaitFile(manager->DoLoadMidi(notes.Receiver(), deadline), notes, barAtRoad);
    co_await loadNotes;
    *areLoaded = *notes.status == FileStatus::Success;
}

Task BuildRoad(std::vector<NoteData> notes) {
    GameUIManager::SetGameStatus(GameStatus::INIT);
    auto build = MapRegenaration::Loading(std::move(notes), [](bool isBuilt) {
        GameUIManager::SetGameStatus(isBuilt ? GameStatus::START : GameStatus::ERROR);
    });
    co_await build;
    // A failed build sets ERROR, which also sits out this second, and a build without an answer
    // leaves INIT. The caller takes both as failure because it accepts START alone.
    for (float waited = 0; GameUIManager::GameStatus() != GameStatus::START && waited < roadTimeOut;) {
        waited += Time::Delta();
        co_await NextFrame;
    }
}

// A preview that starts late cuts the fade short, and is then faded in its turn.
void SilenceMenuMusic(const Action& onSilent) {
    // `onSilent` travels with each retry, so it is not lost when a fade is cut short. The retry is
    // posted, which keeps it from calling Stop inside Stop's own callback.
    const auto again = [onSilent] { MainThread::Post([onSilent] { SilenceMenuMusic(onSilent); }); };
    MusicManager::Stop(onSilent, false, menuMusicFadeSeconds, again);
}

}  // namespace

GameStatus GameUIManager::GameStatus() {
    // The leading colons are needed: inside the class, the plain name means this function and not
    // the enum.
    return instance() ? instance()->gameStatus : ::GameStatus::WAIT;
}

void GameUIManager::SetGameStatus(::GameStatus status) {
    GameUIManager* manager = instance();
    // The status is stored before the event is raised, so a listener that asks for it gets the new
    // one. Setting the same status twice raises nothing.
    if (manager && std::exchange(manager->gameStatus, status) != status) manager->onGameStatusChanged.Raise(status);
}

void GameUIManager::LoadStage() {
    const StagePtr current = CurStage();
    // A stage with an `unlock` of 0 is replaced like a missing one. The track is then looked up by
    // the stage's id, so that the two belong together.
    if (!current || current->id.empty() || current->unlock == 0) CurStage() = LastOpenSong(UserData());
    if (CurStage()) CurTrack() = FindTrack(UserData(), CurStage()->id);
    if (!CurStage() || !CurTrack()) return Current().ShowMain(true);
    // The focused card may be a locked song's, and the result must not be written on that.
    LoadStage(CurTrack(), CurStage(), StageListView::GetStageView(*CurStage()));
}

void GameUIManager::LoadStage(TrackPtr track, StagePtr stage, StageViewSnap* stageView, float time) {
    GameUIManager& manager = Current();
    // Drops a second tap. The flag is set before the flight, stays up through the whole
    // preparation, and falls in the hand-over to play or just before a failure is answered.
    if (manager.isPreparing) return;
    ShowLoadingNotice();
    UILoadGame::Init(true);
    // A null argument keeps the current song or card. OnLoadGameFail later flies back to
    // `curStageView`.
    if (track) CurTrack() = std::move(track);
    if (stage) CurStage() = std::move(stage);
    if (stageView) manager.curStageView = stageView;
    if (!CurTrack() || !CurStage() || CurTrack()->id.empty()) return manager.OnLoadGameFail({});

    SceneObject& card = *manager.loadStageCanvas;
    Tweens::Kill(card);
    card.SetPosition(stageView && stageView->Anchor() ? stageView->Anchor()->Position() : Vec3(0));
    card.SetLocalScale(1);
    card.SetActive(true);
    manager.isPreparing = true;
    manager.StartTask(manager.FlyToCentre(time));
}

Task GameUIManager::FlyToCentre(float time) {
    stagesCanvas->Hide();
    while (stagesCanvas->state != UIAnimation::State::IsHide) co_await NextFrame;

    // The tween's callback takes a copy, because this task has ended long before the flight has.
    const auto prepare = [this] {
        StartTask(DoPrepairDataToPlay([this](bool isReady) { isReady ? OnLoadGameDone({}) : OnLoadGameFail({}); }));
    };
    Tweens::Move(*loadStageCanvas, Vec3(0), time);
    // Both tweens last `time`, so the end of the scaling stands for the end of the flight.
    Tweens::Scale(*loadStageCanvas, cardScaleAtCentre, time).OnComplete([prepare] { MainThread::Post(prepare); });
}

Task GameUIManager::DoPrepairDataToPlay(Answer actionOnDone) {
    isPreparing = true;
    SetGameStatus(::GameStatus::LOADING);
    UIToast::ShowLoading("", 5);
    const std::string mapId = curMapView ? curMapView->data.id : std::string();
    auto skin = Ref(MapRegenaration::instance())->Init(mapId, smoothCameraLevel);
    co_await skin;
    auto warmUp = CreepTo(barAtAudio);
    co_await warmUp;

    bool areFilesLoaded = false;
    auto files = LoadFiles(this, &areFilesLoaded);
    co_await files;
    if (areFilesLoaded) {
        auto road = BuildRoad(notes);
        co_await road;
    }

    // After a failed file the status is still LOADING, since BuildRoad did not run, so that case
    // takes the roll-back below as well.
    if (GameStatus() == ::GameStatus::START) {
        // The fade and the rest of the bar run side by side. Only the fade gives the answer, so
        // play can be handed over before the bar reaches 1.
        SilenceMenuMusic([actionOnDone] { Call(actionOnDone, true); });
        auto finish = CreepTo(1);
        co_await finish;
        co_return;
    }
    SetGameStatus(::GameStatus::ERROR);
    // Runs once the bar is empty. The flag falls before the answer, or a load started from that
    // answer would be dropped.
    const auto giveUp = [this, actionOnDone] {
        isPreparing = false;
        Call(actionOnDone, false);
    };
    auto rollBack = UILoadGame::DoRollBack(giveUp, true, areFilesLoaded ? "Init game play... TIME OUT!" : "");
    co_await rollBack;
}

void GameUIManager::OnLoadGameDone(Action actionOnDone) {
    gameContent->SetActive(true);
    ShowPauseControls(false);
    gamePlayCanvas->Show();
    Ref(PlayerController::instance())->InitCharacter();

    CanvasGroup* group = loadStageCanvas->Get<CanvasGroup>();
    // Touch is enabled only when the card has faded. The alpha goes back to 1 on the hidden card,
    // or its next flight would be invisible.
    const auto handOver = [this, group, actionOnDone = std::move(actionOnDone)] {
        isPreparing = false;
        Ref(PlayerController::instance())->EnableTouch(true);
        loadStageCanvas->SetActive(false);
        if (group) group->alpha = 1;
        UIToast::Hide(true);
        Call(actionOnDone);
    };
    if (!group) return handOver();
    group->alpha = 1;
    Tweens::Fade(*group, 0, cardFadeSeconds).OnComplete(handOver);
}

void GameUIManager::OnLoadGameFail(Action actionOnDone) {
    touchPanel->SetActive(false);
    const auto returnToList = [this, actionOnDone = std::move(actionOnDone)] {
        loadStageCanvas->SetActive(false);
        stagesCanvas->Show();
        MusicManager::Play(0, true);
        UIToast::ReleaseOverlay();
        Call(actionOnDone);
    };
    // The flight in reverse, with the list shown only when the card has landed. Without an anchor
    // there is nowhere to fly, and the list returns at once.
    const SceneObject* anchor = curStageView ? curStageView->Anchor() : nullptr;
    if (!anchor) return returnToList();
    Tweens::Move(*loadStageCanvas, anchor->Position(), flightTime);
    Tweens::Scale(*loadStageCanvas, 1, flightTime).OnComplete(returnToList);
}
