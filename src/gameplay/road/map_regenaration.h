// The road: built from a song's notes, shown around the player, and re-armed for every run.
#pragma once

#include <deque>
#include <optional>

#include "base/event.h"
#include "engine/scene/single_instance.h"
#include "gameplay/road/map_child.h"
#include "gameplay/road/map_prefab.h"
#include "songs/note_data.h"

class Image;
class PlayerController;
class ProcessSliderHelper;

// Its object lies unturned at the world's origin.
class MapRegenaration : public Component, public SingleInstance<MapRegenaration> {
public:
    using Answer = std::function<void(bool)>;

    // At least one. The first stands in for an unknown id.
    std::vector<MapPrefab> mapPrefabs;
    Ref<PlayerController> player;
    Template starEfxPrefab;     // CircleEfx
    Template objMoveEfxPrefab;  // ObjectMoveEfx
    // Where the flying objects set out from, and their parent: on the progress bar's canvas, scaled so that one of its
    // units is about as long as one of the world's.
    Ref<SceneObject> objMoveEfxRoot;
    // Its object is active from the end of a completed song to the next run.
    Ref<ParticleSystem> completedEfx;
    int particleStarEmit = 6;
    // The units of straight road that a checkpoint needs after it.
    int scaleCanBeReborn = 3;

    Ref<ProcessSliderHelper> checkPointSlider;
    // The three star marks. The road anchors the first two at their share of the parent's height.
    std::vector<Ref<Image>> checkPoints;
    Color defaultCheckpointColor;
    Color doneCheckpointColor;

    // The time of the song's last note.
    float midiDuration = 0;
    // The percentages of the two stars and the end.
    std::vector<float> realCheckpointProcess;
    std::vector<std::vector<PlayerState>> mapCodes;
    // The turns still to be tapped.
    std::deque<PlayerState> playerActionQueue;
    bool isLoading = false;
    std::vector<Ref<MapChild>> allMaps;
    std::vector<Ref<TrashChild>> allTrashes;
    MapPrefab* currentMap = nullptr;

    // Clears the road and prepares a skin. Await it, and then Loading.
    Task Init(std::string mapId, int smoothCameraLevel);
    static Task Loading(std::vector<NoteData> notes, Answer actionOnDone);
    // Also stops the player and forgets the skin.
    void ResetMap();
    void ClearAll();

    // Readies the road for a run from that tile: hints, stars and the queue of turns.
    void Reborn(int fromIndex);
    static std::optional<PlayerState> GetNextAction();
    MapChild* GetEnd() const;
    // The tile for a checkpoint at that share of the song. Without one, the first tile and index 0.
    MapChild* GetMapAtProcess(float process, int& index) const;
    // Counted from 1. Without such a star, none and index 0.
    MapChild* GetMapAtStar(int star, int& index) const;
    static int GetStarByProcess(float process);
    void ChangeColorCheckpoint(int index, bool isReset);

    static void SpawnEfxOnMoving(float delayEfxSpawn, Vec3 nextPoint, bool isPerfect);
    static void SpawnStarEfx(float delayEfxSpawn, Vec3 nextPoint);
    // A star flies to the progress bar and colours the mark `starCount`; below zero, a plain circle flies.
    static void SpawnObjMoveEfx(float delayEfxSpawn, int starCount);
    void DelayedCall(float delay, Action action);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Regenarate(std::vector<NoteData> notes, Answer actionOnDone);
    Task DoGenStepNode(std::vector<NoteData> notes, Answer actionOnDone);
    Task DoRegenarate(Answer actionOnDone);
    Task DoRegenarate(float speed, Answer actionOnDone);
    Task DoRegenateMapAtLevel(float speed, Answer actionOnDone);
    void FinishBuild(bool isBuilt);

    void GenarateMapAtIndex(int i, float speed);
    MapChild& SpawnTile(Vec3 position, const PlayerState& step, MapType preType);
    void PlaceTurn(int i, float distance);
    void PlaceStraight(int i, float distance);
    void FrameNarrowPiece(MapChild& tile, Vec3 start, float length);
    void EdgeGap(MapChild& tile);
    void PlaceEnd();
    void SpawnTrash(MapChild& map, int size, bool isActive);
    MapPrefab& Skin() const;

    Task DoUpdateRoad();
    void ShowTilesAroundPlayer(int mapOffsetAppear);
    void WriteLabels();
    void RewriteTapHints();
    void PlaceStars();
    void RecallFlyingObjects();

    TaskHandle stepTask;
    TaskHandle windowTask;
    TaskHandle pieceRemoval;

    // The last turn placed: its point, step and tile.
    Vec3 currPosGen{};
    PlayerState lastCode;
    Ref<MapChild> lastMap;
    int trashCount = 0;

    int mapChildIndex = 0;
    int preCount = 0;
    // In the language of the road's labels.
    std::string tapHint;
};
