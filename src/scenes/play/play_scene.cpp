/*
 * Assembles the world of a run and joins its parts by reference. The order follows what each step
 * needs: the player comes first, because the road, the camera and the celebration hang on it; then
 * the road and the camera, which the backdrop takes; and then the skins, which need the backdrop's
 * air. The result refers to objects of the scene and owns none of them.
 */
#include "scenes/play/play_scene.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/object_pool.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/map_regenaration.h"
#include "scenes/kit/layout.h"
#include "scenes/play/backdrop.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_displays.h"
#include "scenes/play/play_effects.h"
#include "scenes/play/road_framing.h"
#include "scenes/play/theme_look.h"

namespace {

// From the player: high up and to the right, so that the shadows sweep past as it runs.
constexpr Vec3 lightPoint{6, 11, 0};

PlayerController& BuildPlayer(SceneObject& gameContent) {
    auto& player = gameContent.AddChild("Player").Add<PlayerController>();
    // A sibling of the player and not its child, so it does not move or turn with it of its own
    // accord. The player gets the references and the offset to place it by.
    auto& light = gameContent.AddChild("Light").Add<Light2D>();
    light.sortingOrder = Layer::light;
    light.radius = 16;
    light.shadowColor = Color::Rgb(0x06102A, 0.24f);
    light.reach = 28;
    light.shadowLength = 13;
    light.softness = 0.5f;
    light.Object().SetPosition(lightPoint);
    light.Object().SetActive(false);

    player.dynLight = light;
    player.dynLightTransform = light.Object();
    player.dynLightPoint = lightPoint;
    return player;
}

Camera& BuildCamera(PlayerController& player) {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetLocalPosition(0, RoadFraming::lead);
    auto& camera = object.Add<Camera>();
    // RoadFraming uses this same size for as long as the road has no maps.
    camera.size = RoadFraming::BaseSize(0);
    object.Add<CameraFollow>().target = player;
    // Added after the CameraFollow and its target, because Fit dereferences the one and reads the
    // speed from the other.
    object.Add<RoadFraming>();
    return camera;
}

void BuildColorCycle(Camera& camera, const Backdrop& backdrop, PlayerController& player) {
    auto& colors = camera.Object().Add<BGColorHelper>();
    colors.targetCamera = camera;
    colors.colorBackgroundDefault = Backdrop::menuColor;
    colors.colorLightDefault = Backdrop::menuColor;
    colors.alphaLight = 0.34f;
    colors.animateTime = 0.45f;
    colors.defaultParticleOnBeat = backdrop.specks;
    colors.particleColor = PlayEffects::AddColorFlash(player.Object());
    colors.particleColorEmit = 1;
}

}  // namespace

PlayScene BuildPlayScene(SceneObject& playPanel) {
    SceneObject::Create("Object pool").Add<ObjectPool>();
    SceneObject& gameContent = SceneObject::Create("Game content");
    // Switched off before anything is put in it, so that the player does not come to life during
    // the building.
    gameContent.SetActive(false);
    PlayerController& player = BuildPlayer(gameContent);

    auto& road = SceneObject::Create("Road").Add<MapRegenaration>();
    road.player = player;
    road.starEfxPrefab = PlayEffects::StarRing();
    road.completedEfx = PlayEffects::AddCelebration(player.Object());

    Camera& camera = BuildCamera(player);
    const Backdrop& backdrop = Backdrop::Build(camera, road);
    BuildColorCycle(camera, backdrop, player);
    // Each skin is built once here, in the order of the looks, and kept by the road for its tiles.
    for (const ThemeLook& look : ThemeLooks()) road.mapPrefabs.push_back(BuildSkin(look, *backdrop.air));

    // Put on the panel before the displays, which therefore lie above it and are set to let the
    // pointer pass.
    SceneObject& touchPanel = Box(playPanel, "Touch panel");
    touchPanel.Add<TouchPanelEventScript>();
    BuildPlayDisplays(playPanel, road);
    return {gameContent, touchPanel, road, player};
}
