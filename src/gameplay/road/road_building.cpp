// The road's life: preparing a skin, building from a song's notes, and clearing.
#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "base/number_format.h"
#include "data/debug_mode.h"
#include "data/game_state.h"
#include "engine/frame_time.h"
#include "engine/render/light.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/level/midi_to_game.h"
#include "gameplay/level/speed.h"
#include "gameplay/level/stars.h"
#include "gameplay/object_pool.h"
#include "gameplay/play_host.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "ui/localization/localization_helper.h"

namespace {

constexpr float settleSeconds = 0.5f;
constexpr int stepsPerFrame = 20;
// A long song lays more steps a frame, so that its road is ready within a second or two all the same.
constexpr int longestBuildFrames = 120;

constexpr int pooledTiles = 100;
constexpr int pooledEdges = 30;
constexpr int pooledRings = 10;
constexpr int pooledDecorations = 50;
constexpr int pooledStarEffects = 5;

constexpr float fallbackMinSpeed = 0.1f;

// A song that keeps beating the player runs a little slower.
float SpeedOfThisRun() {
    // At 500 setbacks the relief is 500 / 5000 = 0.1.
    constexpr float setbacksPerUnitOfSpeed = 5000;

    const Track& track = *GameState::Get().curTrack;
    // The relief applies only when levelAI is 1, and only then must there be a current stage.
    if (GameState::Config().levelAI != 1) return WithinRunSpeeds(track.speed);
    const Stage& stage = *GameState::Get().curStage;
    const float relief = Setbacks(stage) / setbacksPerUnitOfSpeed;
    const float speed = WithinRunSpeeds(track.speed - relief);
    Console::Log(fmt::format("{} {} {} aiSpeed: {}/{}", GameState::Player().ABtesting, stage.totalPlay, AiRank(stage),
                             FormatNumber(speed, "#0.000"), FormatNumber(track.speed, "#0.000")));
    return speed;
}

// Over several frames, so that the loading screen doesn't stutter.
Task CreatePools(const MapPrefab* skin) {
    std::vector<std::pair<Template, int>> pools{{skin->childPrefab, pooledTiles},
                                                {skin->cornerPrefab, pooledEdges},
                                                {skin->jumpPrefab, pooledEdges},
                                                {skin->normalEfxPrefab, pooledRings},
                                                {skin->perfectEfxPrefab, pooledRings}};
    // Each kind of decoration gets a full pool of its own, so three kinds make 150 objects.
    for (const Template& decoration : skin->trashObjPrefabs) pools.emplace_back(decoration, pooledDecorations);
    for (const auto& [prefab, size] : pools) {
        auto creation = ObjectPool::CreatePoolGradually(prefab, size);
        co_await creation;
    }
}

// A skin may lack a piece. A null template is only logged, and the clearing goes on with the next
// one.
void RecycleAllOf(const Template& prefab, const std::string& name) {
    prefab ? ObjectPool::RecycleAll(prefab) : Console::Log(name + " is null!");
}

}  // namespace

void MapRegenaration::OnCreate() {
    Time::SetTargetFrameRate(60);
    BecomeInstance();
    // The avatar stays hidden until FinishBuild shows it on a finished road.
    if (player) player->Object().SetActive(false);
    ObjectPool::CreatePool(starEfxPrefab, pooledStarEffects);
    ObjectPool::CreatePool(objMoveEfxPrefab, pooledStarEffects);
    // The road's hints speak the language chosen in the pause at once.
    LocalizationHelper::onSetLocalized().Subscribe(*this, [this](bool) { RewriteTapHints(); });
}

// With isLoading set, a flying object whose delay is still running is dropped when its time comes.
void MapRegenaration::OnDisable() {
    windowTask.Stop();
    isLoading = true;
}

// Clears the old road, waits until its pieces have left the pool, then makes the new skin current,
// loads its sprites and fills its pools. It lays no tiles: Loading does that, and needs the skin
// chosen here.
Task MapRegenaration::Init(std::string mapId, int smoothCameraLevel) {
    player->smoothCameraLevel = smoothCameraLevel;
    if (auto* camera = CameraFollow::instance()) camera->Init();
    ResetMap();
    co_await Seconds(settleSeconds);
    // Until the last road's pieces are gone, the pool would hand them out again, and then drop the new pools.
    while (pieceRemoval.IsRunning()) co_await NextFrame;

    const auto chosen = std::ranges::find(mapPrefabs, mapId, &MapPrefab::name);
    // An unknown id falls back to the first skin. With no skins at all, at(0) throws.
    MapPrefab* skin = chosen != mapPrefabs.end() ? &*chosen : &mapPrefabs.at(0);
    // The flag stays false through the waits below, and turns true only when the last pool is
    // filled.
    skin->isLoaded = false;
    currentMap = skin;
    BGColorHelper::Init(skin->bgColors, skin->lightColors, skin->particle.Get());
    MapChild::LoadSprites(skin->path);
    auto pools = CreatePools(skin);
    co_await pools;
    skin->isLoaded = true;
}

// Generates the steps, then lays the road over several frames. The answer is false for a song
// without notes, for one that gives no steps, and for a failed build.
Task MapRegenaration::Loading(std::vector<NoteData> notes, Answer actionOnDone) {
    if (notes.empty()) co_return Call(actionOnDone, false);
    const Ref<MapRegenaration> road = instance();
    // The last note's time serves as the song's length, so the notes must come in order of time.
    // Labels and stars are placed by shares of this length.
    road->midiDuration = notes.back().atTime;

    // The steps are generated before the task's first wait. Should that throw, it counts as a failure.
    const auto hasSteps = std::make_shared<bool>(false);
    // The flag is shared rather than a plain local, because the callback belongs to another task
    // and may live longer than this one.
    road->Regenarate(std::move(notes), [hasSteps](bool isGenerated) { *hasSteps = isGenerated; });
    if (!*hasSteps) co_return Call(actionOnDone, false);

    co_await NextFrame;
    road->stepTask = {};
    auto build = road->DoRegenarate(std::move(actionOnDone));
    co_await build;
}

void MapRegenaration::Regenarate(std::vector<NoteData> notes, Answer actionOnDone) {
    if (player && player->dynLight) player->dynLight->Object().SetActive(true);
    // Stopping an earlier generation keeps two of them from adding steps for the same road.
    stepTask.Stop();
    stepTask = StartTask(DoGenStepNode(std::move(notes), std::move(actionOnDone)));
}

Task MapRegenaration::DoGenStepNode(std::vector<NoteData> notes, Answer actionOnDone) {
    const float minSpeed = GameState::Config().minPlayerSpeed;
    // The speed is set before the steps are made and read again by DoRegenarate when the tiles are
    // spaced. Both must use the same value, or the turns would miss their notes.
    player->speed = SpeedOfThisRun();
    std::vector<PlayerState> steps = MidiToGame::MidiToStepsCodev1(
        notes, GameState::Get().curTrack->index, player->speed, minSpeed > 0 ? minSpeed : fallbackMinSpeed);
    // The build reads only the first entry, so mapCodes must have been emptied by ClearAll before
    // a new song's steps are added. An empty result adds no entry, which makes the answer below
    // false.
    if (!steps.empty()) mapCodes.push_back(std::move(steps));
    Call(actionOnDone, !mapCodes.empty());
    co_await EndOfFrame;
}

Task MapRegenaration::DoRegenarate(Answer actionOnDone) {
    return DoRegenarate(player->speed, [this, actionOnDone](bool isBuilt) {
        // FinishBuild comes first, so that the caller's answer finds the avatar ready, or the
        // failed road already cleared.
        FinishBuild(isBuilt);
        Call(actionOnDone, isBuilt);
    });
}

Task MapRegenaration::DoRegenarate(float speed, Answer actionOnDone) {
    playerActionQueue.clear();
    lastCode = {.mapType = MapType::UP};
    lastMap = nullptr;
    return DoRegenateMapAtLevel(speed, std::move(actionOnDone));
}

Task MapRegenaration::DoRegenateMapAtLevel(float speed, Answer actionOnDone) {
    const auto fail = [&actionOnDone](const std::string& reason) {
        DebugMode::LogError(reason);
        Call(actionOnDone, false);
    };
    if (mapCodes.empty()) co_return fail("[DoRegenateMapAtLevel]: mapCodes is null or empty.");

    trashCount = 0;
    const auto stepCount = static_cast<int>(mapCodes.front().size());
    // The division rounds up. Up to 2400 steps are laid 20 a frame; 3000 steps give (3000 + 119) /
    // 120 = 25 a frame, and so 120 frames.
    const int batch = std::max(stepsPerFrame, (stepCount + longestBuildFrames - 1) / longestBuildFrames);
    for (int i = 0; i < stepCount; ++i) {
        // ResetMap may run while the build waits between frames. It empties mapCodes, so the next
        // at(0) in GenarateMapAtIndex throws, and the build ends here as a failure instead of
        // going on with a cleared road.
        try {
            GenarateMapAtIndex(i, speed);
        } catch (const std::exception& failure) {
            co_return fail(fmt::format("{} at step {}", failure.what(), i));
        }
        // With a batch of 20, the waits come after steps 19, 39, 59 and so on. The loading bar
        // moves once for each full batch.
        if (i % batch != batch - 1) continue;
        PlayHost::Current().AdvanceLoadingBar();
        co_await NextFrame;
    }
    // Only turns enter the queue, so steps made up of straights alone end here: such a road gives
    // the player no action to wait for.
    if (playerActionQueue.empty()) co_return fail("[DoRegenateMapAtLevel]: playerActionQueue is null or empty.");

    // The flag is cleared only once the whole road is laid, because the window task reads allMaps
    // as soon as loading is over.
    isLoading = false;
    windowTask.Stop();
    windowTask = StartTask(DoUpdateRoad());
    DebugMode::Log("Genarate Map done!!");
    Call(actionOnDone, true);
}

void MapRegenaration::FinishBuild(bool isBuilt) {
    // A failed build may have left half a road, which goes back to the pool here.
    if (!isBuilt) return ResetMap();
    player->RebuildLight();
    // This takes the first turn out of the queue, so the queue then starts at the second. A
    // successful build has at least one turn.
    player->nextAction = GetNextAction();
    player->Object().SetActive(true);
    if (auto* camera = CameraFollow::instance()) camera->SetZoom(0.5f, true);
}

void MapRegenaration::ResetMap() {
    // The window task stops before the tiles that it shows are cleared.
    windowTask.Stop();
    isLoading = true;
    if (player) player->StopGame();
    ClearAll();
    // A second reset in a row ends here, since the skin is already gone, and leaves the running
    // removal alone.
    if (!currentMap) return;

    // Init waits for this removal before it creates new pools. The callback checks the player
    // again, as the avatar may be gone by then.
    pieceRemoval = ObjectPool::RemovePooledByName(MapPrefab::pieceNameMark, [player = player] {
        if (player) player->RebuildLight();
    });
    // The skin is let go last, because ClearAll finds the templates to recycle through it.
    currentMap = nullptr;
}

void MapRegenaration::ClearAll() {
    // Without a skin this leaves even the lists as they are.
    if (!currentMap) return;
    RecycleAllOf(currentMap->childPrefab, "childPrefab");
    RecycleAllOf(currentMap->cornerPrefab, "cornerPrefab");
    RecycleAllOf(currentMap->jumpPrefab, "jumpPrefab");
    if (currentMap->trashObjPrefabs.empty()) Console::Log("trashObjPrefabs is null!");
    for (std::size_t i = 0; i < currentMap->trashObjPrefabs.size(); ++i) {
        RecycleAllOf(currentMap->trashObjPrefabs[i], "trashObjPrefabs " + std::to_string(i));
    }
    RecycleAllOf(currentMap->normalEfxPrefab, "normalEfxPrefab");
    RecycleAllOf(currentMap->perfectEfxPrefab, "perfectEfxPrefab");
    RecallFlyingObjects();

    allMaps.clear();
    allTrashes.clear();
    mapCodes.clear();
    playerActionQueue.clear();
}

MapPrefab& MapRegenaration::Skin() const {
    // During a build this is caught in DoRegenateMapAtLevel and becomes a failed build.
    if (!currentMap) throw std::logic_error("The road has no skin");
    return *currentMap;
}
