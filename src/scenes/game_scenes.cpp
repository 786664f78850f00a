/*
 * Lists the scene builders, the splash before the main scene.
 */
#include "scenes/game_scenes.h"

#include "scenes/main_scene.h"
#include "scenes/menus/splash.h"

std::vector<SceneBuilder> GameScenes() {
    return {BuildSplashScene, BuildMainScene};
}
