// The player: carries the avatar along the road in time with the music, judges the taps and keeps the run's score.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"
#include "engine/tween/tween.h"
#include "gameplay/level/player_state.h"
#include "gameplay/play_host.h"

class Collider;
class Light2D;
class MapChild;
class OrvCharacter;
class PlayerTrail;
class Toggle;

// A run is ready (`isCanTouch`), then starting (while the music is on its way), then running (`isStart`), and ends in a
// fall, on the end tile, or by being stopped. The road keeps this object inactive until it is built.
class PlayerController : public Component, public SingleInstance<PlayerController> {
public:
    // What the road check looks for. The start and end tiles carry `terminalTag`, on a collider that lies on their
    // point.
    static constexpr const char* roadLayer = "Map Layer";
    static constexpr const char* roadTag = "map";
    static constexpr const char* jumpTag = "jump";
    static constexpr const char* terminalTag = "start map";

    // Seconds from a fall to the avatar's "Die" clip, over which the music winds down.
    float timeDelayDie = 0.5f;
    Ref<Light2D> dynLight;
    // Kept at the player's position + `dynLightPoint`.
    Ref<SceneObject> dynLightTransform;
    Vec3 dynLightPoint{3, 6, 0};
    bool moveEfxOnlyPerfect = true;
    float minDistanceForTouch = 4;
    float autoLatencyBound = 0.35f;
    float delayEfxSpawn = 0.025f;
    float delayMoveObjSpawn = 0.05f;

    // The road sets both for each song.
    float speed = 1;
    int smoothCameraLevel = 1;

    bool isAutoPlay = false;
    bool isShowToastPerfect = true;

    bool isStart = false;
    bool isCanTouch = false;
    bool isPause = false;
    bool isCompleted = false;
    // Set it while the avatar is in the air or the run is starting, and the pause is asked for as soon as it can be.
    bool waitForPause = false;
    // The avatar coasts for a moment after it has left the road.
    bool waitForDie = false;
    bool onRoad = false;

    int characterIndex = 0;
    Ref<OrvCharacter> character;
    std::vector<Ref<PlayerTrail>> currTrails;

    // The step last taken, whose point is where it was tapped, and the one ahead.
    PlayerState currAction;
    std::optional<PlayerState> nextAction;
    // The tile of the step ahead.
    int mapCount = 0;
    Vec3 currentVelocity{0, 1, 0};

    // The song clock, and the song's length.
    float elapsedTime = 0;
    float totalTime = 0;
    float process = 0;  // percent
    // The mean of how late the close taps of the last run were, in seconds.
    float autoLatencyForUser = 0;
    std::vector<float> tapOffsetList;

    int star = 0;
    int savePointAtStar = 0;
    int currentScore = 0;
    int perfectCount = 0;
    int actionCount = 0;
    float perfectRate = 0;  // percent
    // The streak of perfect taps, and the rank of praise that it has reached.
    int currentPerfectRank = 0;
    int currentRank = 0;

    // Spawns the chosen avatar in place of the last one.
    void InitCharacter();
    void CheckParticleCollision();
    // Readies a run at the start of the road, or else at the last star.
    void EnableTouch(bool isReset);
    void TouchHandle();
    void Pause();
    void Resume();
    // Ends whatever the run is doing, with no result.
    void StopGame();

    // From the first tap until the music can be heard.
    bool IsStarting() const { return isStarting; }
    bool IsInTheAir() const;
    // From the end of a run until its result is handed over.
    std::optional<RunResult> PendingResult() const;

    void CheckAutoPlay(const Toggle& toggle);
    void ToggleOnToastPerfect(const Toggle& toggle);

    void RebuildLight();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void LoadPraises();
    // The avatar and its trails.
    void SpawnCharacter(int index);
    void DismissCharacter();
    void SpawnTrail();
    void KillTrails();
    void FaceTowards(std::optional<Vec3> point);

    // Readying and starting.
    void AbandonRun();
    bool PlaceAtCheckpoint();
    void RestoreScore(bool isAtCheckpoint);
    void StartGameAfterMusic();
    void StartWithMusic(bool isAudible);
    // `lateSeconds` of the song have already been heard.
    void StartGame(float lateSeconds);
    void TightenSteering();

    // Motion.
    bool IsBehindTheMusic() const;
    void TapAutomatically();
    void MovementUpdate();
    void Advance(float clockSeconds, float motionSeconds);
    Vec3 Heading();
    Vec3 SteeredHeading(Vec3 direct) const;
    void MoveTo(Vec3 position);

    // Taps.
    void PlayerActionInTouch();
    void TakeStep(const PlayerState& step);
    void HeadForNextStep();
    void Jump(float offset);
    void TakeStar(Vec3 point);
    void ShowHit(Vec3 point, float distance, int bonus);
    void MoveCamera(bool isCameraStep);
    void SetPerfectRank(int perfect);
    static void ClearPraise();
    void CheckPerfect();
    float ClockPercent() const;
    void DelayedCall(float delay, Action action);

    // The end of a run.
    Task CheckRaycastWhileMovement();
    const Collider* GroundBelow() const;
    bool HasArrivedAt(Vec3 endPoint) const;
    void Complete(Vec3 endPoint);
    void Die();
    float ResultProgress();
    void ShakeScene();
    void SettleCanvas();
    Task Coast();
    Task ReleaseTrailsLater();
    Task HandOverResult();

    PlayerState lastAction;
    Ref<MapChild> lastMapChild;
    bool isStarting = false;
    // The moment of the audio clock up to which the run has been played.
    double playedUntil = 0;
    // What `elapsedTime` has lost to rounding, which over a song would add up to milliseconds.
    float clockRemainder = 0;
    // Rises with every run, so that an answer from the music can tell that its run is over.
    int runNumber = 0;
    float rebornDelayTime = 0;

    // Over these seconds after a tap, the heading bends onto the next turn point.
    float timeToCorrentRoad = 1;
    float maxTimeToCorrect = 1;
    float elapsedToCorrectRoad = 0;

    // As they stood at the last star.
    int perfectCountSaving = 0;
    int actionCountSaving = 0;
    int scoreSaving = 0;
    std::array<std::string, 5> perfectMesList;

    // The stars and the progress, in percent, of a run whose result is still on its way.
    std::optional<std::pair<int, float>> ending;
    bool isBlockingInput = false;
    Tween canvasShake;
    Vec2 canvasRest{};
};
