// The game, as a host hands it to the runtime.
#pragma once

#include <vector>

#include "engine/scene/scenes.h"

std::vector<SceneBuilder> GameScenes();
