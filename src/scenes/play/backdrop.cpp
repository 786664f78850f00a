/*
 * Paints the screen with a vertical blend derived from the camera's background colour, and shows
 * drifting specks while the road has no skin. After each update it notes whether a skin has come
 * or gone, eases its two colours towards their targets, and fits itself to the camera. Drawing
 * then only reads the colours reached.
 */
#include "scenes/play/backdrop.h"

#include <cmath>

#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/shapes.h"
#include "engine/screen.h"
#include "gameplay/feedback/bg_color_helper.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/road/map_regenaration.h"
#include "scenes/play/layers.h"
#include "scenes/play/play_art.h"

namespace {

// Factors on the background colour at the top and the bottom of the screen.
struct Wash {
    Color top;
    Color bottom;
};

// Menus are darker at the top and lighter at the bottom, and a run is the reverse. The menu
// colour's red of 42 becomes about 26 above and 58 below.
constexpr Wash menuWash{{0.62f, 0.76f, 0.77f}, {1.38f, 1.24f, 1.23f}};
constexpr Wash runWash{{1.08f, 1.06f, 1.04f}, {0.74f, 0.8f, 0.86f}};

// The rate, per second, at which a change of colour arrives.
constexpr float blendRate = 7;
constexpr float resetSeconds = 0.3f;
constexpr Vec2 airLead{0, 5};

ParticleSystem& AddSpecks(SceneObject& screen) {
    ParticleSystem& specks = PlayArt::AddParticles(screen, "Specks", Layer::air);
    specks.space = ParticleSystem::Space::Local;
    specks.shape = ParticleSystem::Shape::Box;
    specks.boxSize = {Screen::canvasWidth, Screen::tallestCanvas};
    specks.spread = 70;
    specks.startSpeed = {5, 20};
    specks.startSize = {2.5f, 8};
    specks.startLifetime = {3, 7};
    specks.palette = {Color::White(0.1f), Color::White(0.18f), Color::White(0.32f)};
    // With lifetimes of at most 7 seconds, about 70 specks are alive at once, which stays under
    // the limit of 90.
    specks.rate = 10;
    specks.maxParticles = 90;
    specks.playOnEnable = specks.prewarm = specks.unscaledTime = true;
    return specks;
}

}  // namespace

Backdrop& Backdrop::Build(Camera& camera, MapRegenaration& road) {
    SceneObject& object = camera.Object().AddChild("Backdrop");
    auto& backdrop = object.Add<Backdrop>();
    backdrop.sortingOrder = Layer::backdrop;
    backdrop.camera = camera;
    backdrop.road = road;
    backdrop.specks = AddSpecks(object);
    backdrop.air = SceneObject::Create("Air");
    camera.backgroundColor = menuColor;
    // A share of 1 takes the colours over whole, so the first frame does not fade in from unset
    // ones. It needs the camera and its background colour to be set first.
    backdrop.BlendColors(1);
    return backdrop;
}

void Backdrop::OnAfterUpdate() {
    FollowSkin();
    // The exponential makes the blend independent of the frame rate: one step of 1/30 second
    // covers about 21 percent of the way, as do two steps of 1/60 at 11 percent each.
    BlendColors(1 - std::exp(-blendRate * Time::UnscaledDelta()));
    // The camera's size is half the visible height, so this is the number of world units in one
    // canvas unit. A size of 6 on a canvas 1200 high would give 0.01.
    Object().SetLocalScale(2 * camera->size / Screen::CanvasSize().y);
    air->SetPosition(Vec2(camera->Object().Position()) + airLead);
}

void Backdrop::FollowSkin() {
    // Goes on only when a skin has appeared or disappeared, so the resets below run once for a
    // change and not on every frame.
    if (hasSkin == (road->currentMap != nullptr)) return;
    hasSkin = !hasSkin;
    specks->Object().SetActive(!hasSkin);
    if (hasSkin) return;
    BGColorHelper::ResetColor(resetSeconds);
    if (auto* follow = CameraFollow::instance()) follow->SetRotate(CameraFollow::upright, resetSeconds);
}

void Backdrop::BlendColors(float share) {
    const Wash& wash = hasSkin ? runWash : menuWash;
    top = Lerp(top, camera->backgroundColor * wash.top, share);
    bottom = Lerp(bottom, camera->backgroundColor * wash.bottom, share);
}

void Backdrop::Draw(DrawContext& context) {
    DrawContext screen = context;
    // Only the copy is switched to canvas units, so the caller's context keeps its own transform.
    // The area is a unit larger on each side to leave no gap at the screen's edge.
    screen.toPixels = Canvas::ToPixels();
    const Rect area = Rect::Around({0, 0}, Screen::CanvasSize()).Grown(1);
    Shapes::FillRect(screen, area, {bottom, top, {0, area.min.y}, {0, area.Max().y}});
}
