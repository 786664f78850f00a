/*
 * Puts together by hand the objects that a run needs: the road with its one theme, the player, a
 * light, the camera and a small canvas. The Build functions for tiles, decorations, fliers,
 * avatars and trails each take a scene object and add the components and children that the game
 * looks for on it. They are handed over as named templates, to the road's prefab fields or to the
 * host's avatar and trail lists, while the progress bar is built at once. Names tie many parts
 * together, so a child or clip must keep the name under which other code asks for it.
 */
#include "support/game/bare_play_scene.h"

#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/text/text_mesh.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/feedback/circle_efx.h"
#include "gameplay/feedback/object_move_efx.h"
#include "gameplay/feedback/process_slider_helper.h"
#include "gameplay/player/default_character.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_trail.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/map_regenaration.h"
#include "gameplay/road/trash_child.h"
#include "scenes/play/road_geometry.h"
#include "support/game/scripted_play_host.h"

namespace {

// The geometry has to come first: it returns the MapChild whose fields are filled here, and it
// must have made the five arrow children that `label` finds by name.
void BuildTile(SceneObject& object) {
    MapChild& tile = RoadGeometry::BuildTile(object);
    tile.action = object.AddChild("action").Add<SpriteRenderer>().Object();
    tile.star = object.AddChild("star");
    // Hangs an empty text under the arrow child of that name. The result of Find is used
    // unchecked, so a variant that the geometry does not build would break here.
    const auto label = [&object](const char* variant) -> SceneObject& {
        return object.Find(variant)->AddChild("Label").Add<TextMesh>().Object();
    };
    tile.upleftTap = label("upleft");
    tile.uprightTap = label("upright");
    tile.leftupTap = label("leftup");
    tile.rightupTap = label("rightup");
    tile.jumpTap = label("jump");
}

// Six empty renderers stand ready as slots, in the order in which they are added.
void BuildDecoration(SceneObject& object) {
    auto& group = object.Add<TrashChild>();
    for (int i = 0; i < 6; ++i) group.trashes.emplace_back(object.AddChild("Slot").Add<SpriteRenderer>());
}

// The clip added to the animator must bear the same name as the entry in `zoomClips`, or the
// effect would ask for a clip that is not there.
void BuildFlier(SceneObject& object) {
    auto& flier = object.Add<ObjectMoveEfx>();
    flier.star = object.AddChild("Star").Add<SpriteRenderer>();
    flier.circle = object.AddChild("Circle").Add<SpriteRenderer>();
    flier.zoomClips = {"Zoom"};
    object.Add<Animator>().AddClip({.name = "Zoom"});
}

// The event in "Die" calls back into the character through a captured reference. That holds
// because the character and the animator that keeps the clip sit on the same object.
void BuildAvatar(SceneObject& object) {
    auto& avatar = object.Add<DefaultCharacter>();
    avatar.animator = object.Add<Animator>();
    for (const char* clip : {"Idle", "Move", "Jump"}) avatar.animator->AddClip({.name = clip});
    avatar.animator->AddClip({.name = "Die", .events = {{0.1f, [&avatar] { avatar.DeadParticleEmit(); }}}});
}

void BuildTrail(SceneObject& object) {
    object.Add<TrailRenderer>();
    object.Add<DefaultTrail>();
}

// Makes a new template at each call, so that the star, normal and perfect effects of the road each
// have their own.
Template Ring() {
    return {"Ring", [](SceneObject& object) { object.Add<CircleEfx>(); }};
}

// Needs the canvas to exist and appends to `checkPoints`, so it is meant to run once per road. The
// canvas group stops the bar from taking presses, which the touch panel on the same canvas is
// there to receive.
void BuildProgressBar(MapRegenaration& road, SceneObject& canvas) {
    SceneObject& bar = canvas.AddChild("Progress");
    road.checkPointSlider = bar.Add<ProcessSliderHelper>();
    road.checkPointSlider->slider = bar.Add<Slider>();
    road.checkPointSlider->slider->maxValue = 100;
    road.checkPointSlider->sliderHandle = bar.AddChild("Handle");
    for (int i = 0; i < 3; ++i) road.checkPoints.emplace_back(bar.AddChild("Mark").Add<Image>());
    road.doneCheckpointColor = Color::Black();
    bar.Add<CanvasGroup>().blocksPointer = false;
}

}  // namespace

// The order follows the links: the light needs the player, the progress bar needs road and canvas,
// and the camera follows `road.player`, which must be set by then. Two avatars and two trails
// share one builder each, so that a choice between them can be made though they are built alike.
void BuildBarePlayScene(ScriptedPlayHost& screens) {
    screens.avatars = {{"Avatar A", BuildAvatar}, {"Avatar B", BuildAvatar}};
    screens.trails = {{"Trail A", BuildTrail}, {"Trail B", BuildTrail}};
    SceneObject& canvas = SceneObject::Create("Play canvas").Add<Canvas>().Object();
    screens.playCanvas = canvas.AddChild("Play panel");
    canvas.AddChild("Touch panel").Add<TouchPanelEventScript>();

    auto& road = SceneObject::Create("Road").Add<MapRegenaration>();
    road.player = SceneObject::Create("Player").Add<PlayerController>();
    road.player->dynLight = SceneObject::Create("Light").Add<Light2D>();
    road.starEfxPrefab = Ring();
    road.objMoveEfxPrefab = {"Flier", BuildFlier};
    // One theme is enough for a road. It has three background colours and three light colours, so
    // that each background has a light colour at the same index.
    road.mapPrefabs = {{.name = "Bare",
                        .path = "Map_01",
                        .childPrefab = {"Map 0 tile", BuildTile},
                        .cornerPrefab = {"Map 0 frame", RoadGeometry::BuildNarrowFrame},
                        .jumpPrefab = {"Map 0 edge", RoadGeometry::BuildJumpEdge},
                        .trashObjPrefabs = {{"Map 0 decoration", BuildDecoration}},
                        .normalEfxPrefab = Ring(),
                        .perfectEfxPrefab = Ring(),
                        .bgColors = {Color::Rgb(0x225566), Color::Rgb(0x552266), Color::Rgb(0x665522)},
                        .lightColors = {Color::White(), Color::White(), Color::White()}}};
    BuildProgressBar(road, canvas);

    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<BGColorHelper>().targetCamera = camera.Add<Camera>();
    auto& follow = camera.Add<CameraFollow>();
    follow.target = road.player;
    follow.zoomSizes = {8, 9, 10};
}
