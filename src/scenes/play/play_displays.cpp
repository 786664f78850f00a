/*
 * Hangs the progress bar, the praise and the root of the flights on the play panel, and hands the
 * road references to the parts that it drives: the slider helper, the star marks and the template
 * of a flier. A flier is built from that template and animates itself with a clip that brings it
 * from the avatar to its own place. The praise is a text with a plate that measures it anew at
 * every draw.
 */
#include "scenes/play/play_displays.h"

#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/feedback/object_move_efx.h"
#include "gameplay/feedback/process_slider_helper.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/theme.h"
#include "scenes/play/play_art.h"
#include "ui/messages/perfect_toast.h"

using Theme::amber;

namespace {

// Canvas units.
constexpr Vec2 barSize{6, 460};
constexpr float barMargin = 30;
constexpr float markSize = 28;
// Behind the avatar, where the praise hides nothing of the road ahead.
constexpr float praiseHeight = 96;
// The canvas units to one unit of a flight. Fewer than the world has, to keep its curve off the road ahead.
constexpr float flightScale = 28;
constexpr Vec2 flightOrigin{0, -180};
// Serves both as the clip's length and as the divisor in its pose, which together make the share
// run from 0 to 1.
constexpr float flightSeconds = 0.65f;

SceneObject& Pill(SceneObject& object, Color color) {
    auto& image = object.Add<Image>();
    image.cornerRadius = Image::round;
    image.color = color;
    return object;
}

void BuildProgressBar(SceneObject& parent, MapRegenaration& road) {
    SceneObject& bar = Box(parent, "Progress bar", AnchoredAt({1, 0.5f}, {-barMargin, 0}, barSize));
    // The dark edge keeps it in sight where the road passes beneath.
    Pill(Box(bar, "Edge", Fill(-2)), Theme::shade.WithAlpha(0.22f));
    Pill(Box(bar, "Track"), Color::White(0.3f));

    auto& slider = bar.Add<Slider>();
    slider.maxValue = 100;
    slider.direction = Slider::Direction::BottomToTop;
    slider.fill = Pill(bar.AddChild("Fill"), amber);
    slider.handle = Pill(Box(bar, "Handle", Bottom(0, Vec2(12))), amber);
    road.checkPointSlider = bar.Add<ProcessSliderHelper>();
    road.checkPointSlider->slider = slider;
    road.checkPointSlider->sliderHandle = slider.handle;

    road.defaultCheckpointColor = Color::Rgb(0xB4BDCB);
    road.doneCheckpointColor = amber;
    // The share is the anchor's height on the bar, so on its 460 units the marks stand at 138, 276
    // and 460.
    for (const float share : {0.3f, 0.6f, 1.0f}) {
        auto& mark = Box(bar, "Star mark", AnchoredAt({0.5f, share}, {}, Vec2(markSize))).Add<Image>();
        mark.sprite = Sprite::Load("star");
        mark.color = road.defaultCheckpointColor;
        road.checkPoints.emplace_back(mark);
    }
}

// A flight starts from a fixed point, but the avatar wanders over the screen as the camera turns.
Vec2 AvatarFromOrigin(const SceneObject& origin) {
    const Camera* camera = Camera::Main();
    const PlayerController* player = PlayerController::instance();
    if (!camera || !player) return {0, 0};
    // The inverse matrix turns a place on the canvas into the origin's own units, so its scale is
    // already allowed for: under a scale of 28, a distance of 280 canvas units comes out as 10.
    return origin.WorldMatrix().Inverse().Point(camera->WorldToCanvas(player->Object().Position()));
}

void BuildFlier(SceneObject& object) {
    auto& flier = object.Add<ObjectMoveEfx>();
    SceneObject& body = object.AddChild("Body");
    auto& trail = body.Add<TrailRenderer>();
    trail.time = 0.12f;
    trail.endWidth = 0;
    trail.minVertexDistance = 4;
    trail.gradient = Gradient::Between(amber.WithAlpha(0.35f), amber.WithAlpha(0));

    flier.trail = trail;
    flier.star = PlayArt::AddSprite(body, "Star", "effects/road_star", 1.2f, 0);
    flier.circle = PlayArt::AddSprite(body, "Spark", "effects/sparkle", 0.65f, 0);
    flier.circle->color = amber;
    flier.timeStandOnScene = 0.05f;
    flier.timeFadeOut = 0.12f;
    flier.zoomClips = {"Fly"};

    const auto pose = [&object, &body, &flier](float seconds) {
        const float share = seconds / flightSeconds;
        // Worked out afresh for each pose, so the start follows the avatar while the screen turns.
        // The offset shrinks evenly, from all of it at share 0 through half at 0.5 to none at 1,
        // where the body rests on the flier's own place. Without a camera or a player it stays
        // there throughout.
        body.SetLocalPosition(AvatarFromOrigin(*object.Parent()) * (1 - share));
        // Both set out small, so as not to hide the avatar.
        const float growth = Clamp01(2.5f * share);
        flier.circle->Object().SetLocalScale(growth);
        // The growth is complete at a share of 0.4. At 0.5 the arc adds its full 1, so the star is
        // at twice its size there, and it returns to 1 on landing.
        flier.star->Object().SetLocalScale(growth * (1 + PlayArt::Arc(share)));
        flier.star->Object().SetLocalRotation(-360 * share);
    };
    object.Add<Animator>().AddClip({.name = "Fly", .length = flightSeconds, .pose = pose});
}

// Lies behind the praise, which would otherwise be lost against the road.
class PraisePlate : public Drawable {
    void Draw(DrawContext& context) override {
        // Looked up at drawing time because the text is added after the plate. The object must
        // have one. The plate takes its width from the words as laid out, with 22 units to spare
        // on either side, and its alpha from theirs, so both fade together.
        Text& praise = *Object().Get<Text>();
        if (praise.text.empty() || praise.color.a <= 0) return;
        const Vec2 size{praise.Layout().Size().x + 44, Object().Size().y};
        Shapes::FillRoundedRect(context, Rect::Around({0, 0}, size), size.y / 2,
                                Theme::shade.WithAlpha(0.72f * praise.color.a));
    }
};

void BuildPraise(SceneObject& parent) {
    SceneObject& place = Box(parent, "Praise", Bottom(praiseHeight, {}));
    SceneObject& object = Box(place, "Praise text", Sized(340, 48));
    object.Add<PraisePlate>();
    object.Add<Text>().style = {.size = 27, .weight = FontWeight::ExtraBold, .minSize = 16, .letterSpacing = 0.03f};
    auto& toast = object.Add<PerfectToast>();
    toast.scaleMax = Vec3(1.4f);
    toast.scaleRe = Vec3(1.14f);
    toast.scaleMin = Vec3(1);
    toast.maxTranY = 24;
}

}  // namespace

void BuildPlayDisplays(SceneObject& playPanel, MapRegenaration& road) {
    SceneObject& displays = Box(playPanel, "Displays");
    // The displays lie over the touch panel that was put on the same panel before them, so the
    // whole group has to let taps through.
    displays.Add<CanvasGroup>().blocksPointer = false;
    BuildProgressBar(displays, road);
    BuildPraise(displays);

    road.objMoveEfxRoot = Box(displays, "Flights", Center(flightOrigin, {}));
    // Sizes inside a flight are multiplied by this: a star of 1.2 units is 33.6 canvas units
    // across before its pose scales it.
    road.objMoveEfxRoot->SetLocalScale(flightScale);
    road.objMoveEfxPrefab = {"Flier", BuildFlier};
}
