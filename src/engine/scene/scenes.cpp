/*
 * Keeps one pending load in shared state and builds scenes by running their builders against the
 * scene graph. A load request builds nothing itself: AdvanceLoad raises its progress, and the call
 * that completes it builds the scene before returning. Start supplies the builders that loads
 * index.
 */
#include "engine/scene/scenes.h"

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/scene/scene_graph.h"

namespace Scenes {
namespace {

constexpr int noScene = -1;
// Exact in binary: 0.25, 0.5, 0.75, then the fourth call reaches 1 and builds.
constexpr float progressPerFrame = 0.25f;

struct State {
    std::vector<SceneBuilder> builders;
    std::shared_ptr<Load> load;
    int loadIndex = 0;
    LoadMode loadMode = LoadMode::Single;
};

void Build(int index, LoadMode mode) {
    auto& graph = Shared<SceneGraph>();
    if (mode == LoadMode::Single) graph.DestroyRoots([](const SceneObject& root) { return root.scene != noScene; });
    const int previous = graph.activeScene;
    graph.activeScene = index;
    Guarded("a scene", [&] { graph.Build(Shared<State>().builders.at(index)); });
    // Roots created later go on belonging to the scene that was active before.
    if (mode == LoadMode::Additive) graph.activeScene = previous;
}

}  // namespace

std::shared_ptr<const Load> LoadInBackground(int index, LoadMode mode) {
    State& scenes = Shared<State>();
    scenes.load = std::make_shared<Load>();
    scenes.loadIndex = index;
    scenes.loadMode = mode;
    return scenes.load;
}

void SetActive(int index) {
    Shared<SceneGraph>().activeScene = index;
}

void KeepAcrossScenes(SceneObject& object) {
    object.Root().scene = noScene;
}

void Start(std::vector<SceneBuilder> builders) {
    Shared<State>().builders = std::move(builders);
    if (!Shared<State>().builders.empty()) Build(0, LoadMode::Single);
}

void AdvanceLoad() {
    State& scenes = Shared<State>();
    if (!scenes.load) return;
    scenes.load->progress += progressPerFrame;
    if (scenes.load->progress < 1) return;
    // Empties the slot before building, so a load that the builder requests stays pending for
    // later calls.
    const auto load = std::move(scenes.load);
    Build(scenes.loadIndex, scenes.loadMode);
    load->isDone = true;
}

}  // namespace Scenes
