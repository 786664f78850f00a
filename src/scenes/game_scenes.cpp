#include "scenes/game_scenes.h"

std::vector<SceneBuilder> GameScenes() {
    return {[] {}};
}
