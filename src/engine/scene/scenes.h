// Loading and unloading the scenes, which are known by their position in the runtime's list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class SceneObject;

// Creates the scene's objects.
using SceneBuilder = std::function<void()>;

namespace Scenes {

enum class LoadMode { Single, Additive };

struct Load {
    float progress = 0;
    bool isDone = false;
};

// The scene is built a few frames later, so that the present one is on screen meanwhile. `Single` unloads all others.
std::shared_ptr<const Load> LoadInBackground(int index, LoadMode mode);

// Roots that are created from now on belong to this scene.
void SetActive(int index);
// The object's root outlives every unloading.
void KeepAcrossScenes(SceneObject& object);

// For the runtime.
void Start(std::vector<SceneBuilder> builders);
void AdvanceLoad();

}  // namespace Scenes
