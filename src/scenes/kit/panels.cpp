/*
 * Builds panels, backdrops and bars under a parent that the caller names. The panel builders rest
 * on one another: Panel sets role, timings and zero alpha, FadingPanel and SlidingPanel choose the
 * motion, and ScreenPanel and PopupPanel fill a fading one. Scrim serves the popups, and is also
 * the ground of Backdrop, which ScreenPanel and Curtain use. Later children lie in front of
 * earlier ones, so whatever covers the world is built before the contents over it.
 */
#include "scenes/kit/panels.h"

#include "engine/frame_time.h"
#include "engine/render/canvas.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "scenes/kit/behaviours.h"

namespace {

// Leaves the kind of motion to its two callers. The timings are defaults that may still be changed
// on the returned animation, as the menu bars do.
UIAnimation& Panel(SceneObject& parent, std::string name, PanelRole role, const Place& place) {
    auto& panel = Box(parent, std::move(name), place).Add<UIAnimation>();
    // Whoever shows a panel in its first frame must not find the others over it.
    panel.Group().alpha = 0;
    panel.navigation = role;
    panel.timeAnimationIn = Theme::showSeconds;
    panel.timeAnimationOut = Theme::hideSeconds;
    return panel;
}

// At 7 specks a second that live 6 to 11 seconds, between 42 and 77 are alive at once.
ParticleSystem& Specks(SceneObject& parent) {
    auto& specks = Box(parent, "Specks", Sized(0)).Add<ParticleSystem>();
    specks.shape = ParticleSystem::Shape::Box;
    // The emitter has its own size, so the box that holds it needs none.
    specks.boxSize = {Screen::canvasWidth, Screen::tallestCanvas};
    specks.spread = 50;
    specks.rate = 7;
    specks.startLifetime = {6, 11};
    specks.startSpeed = {5, 20};
    specks.startSize = {2, 7.5f};
    specks.palette = {Color::White(0.12f), Color::White(0.2f), Color::White(0.36f)};
    // Fades each speck in and out, so that none pops: one that lives 10 seconds is full after 2
    // and starts to fade at 7.5.
    specks.colorOverLife = {{{Theme::clear, 0}, {Theme::ink, 0.2f}, {Theme::ink, 0.75f}, {Theme::clear, 1}}};
    // Prewarmed, because an empty sky would take seconds to fill, and on unscaled time, so that
    // the specks drift on while the game's time stands still.
    specks.playOnEnable = specks.prewarm = specks.unscaledTime = true;
    return specks;
}

}  // namespace

UIAnimation& FadingPanel(SceneObject& parent, std::string name, PanelRole role, const Place& place) {
    UIAnimation& panel = Panel(parent, std::move(name), role, place);
    panel.animationIn = UIAnimation::Type::FadeIn;
    panel.animationOut = UIAnimation::Type::FadeOut;
    return panel;
}

UIAnimation& SlidingPanel(SceneObject& parent, std::string name, PanelRole role, const Place& place,
                          UIAnimation::MovePosition edge) {
    UIAnimation& panel = Panel(parent, std::move(name), role, place);
    panel.animationIn = UIAnimation::Type::SlideIn;
    panel.animationOut = UIAnimation::Type::SlideOut;
    panel.startPos = panel.endPos = edge;
    return panel;
}

UIAnimation& ScreenPanel(SceneObject& parent, std::string name, PanelRole role) {
    UIAnimation& panel = FadingPanel(parent, std::move(name), role);
    // Comes first, so that whatever the caller builds in the panel lies over it.
    Backdrop(panel.Object());
    return panel;
}

Popup PopupPanel(SceneObject& parent, std::string name) {
    UIAnimation& panel = FadingPanel(parent, std::move(name), PanelRole::Popup);
    Scrim(panel.Object());
    return {panel, PopupCard(panel)};
}

SceneObject& PopupCard(UIAnimation& panel) {
    SceneObject& card = Column(panel.Object(), "Card",
                               {.place = Sized(Theme::popupWidth, 0),
                                .spacing = Theme::gap,
                                .padding = Padding::All(Theme::popupPadding),
                                .sizesTexts = true});
    // As large as the padding, so the contents' corner lies at the centre of the rounding and
    // never reaches the curve.
    constexpr float radius = Theme::popupPadding;
    // Floating keeps the surface out of the column's stacking: it spans the card instead of taking
    // a row in it. The edge and the close button need the same.
    Floating(Shape(card, "Surface", Fill(), Theme::surface, radius).Object());
    Image& edge = Shape(card, "Edge", Fill(), Theme::hairline, radius);
    edge.borderWidth = 1.5f;
    Floating(edge.Object());

    panel.onStart.Subscribe(card, [&card] {
        // Starts afresh at each showing. OutBack passes 1 a little before it settles. The spring
        // lasts as long as a panel's default way in, so a panel with another timeAnimationIn would
        // fall out of step with its card.
        card.SetLocalScale(0.9f);
        Tweens::Scale(card, 1, Theme::showSeconds).With(Ease::OutBack).Unscaled();
    });
    return card;
}

Button& CloseButton(SceneObject& card, std::string name, Action onClick) {
    // The finger gets 60 units, though the cross drawn in them is only 28.
    Button& button = TapArea(card, std::move(name), TopRight({38, 38}, Vec2(Theme::touchSize)), std::move(onClick));
    Glyph(button.Object(), Icon::Close, Fill(), 28, Theme::softInk);
    Floating(button.Object());
    return button;
}

ParticleSystem& Backdrop(SceneObject& parent) {
    // The scrim brings the overhang beyond the screen and the stop for the pointer; only its name
    // and colours are changed here.
    Image& sky = Scrim(parent, Color::White());
    sky.Object().name = "Backdrop";
    auto& blend = sky.Object().Add<GradientEffect>();
    blend.gradient = Gradient::Between(Theme::night, Theme::dusk);
    blend.angle = -90;
    return Specks(sky.Object());
}

void Curtain(SceneObject& parent, std::string name, float closingSeconds, std::function<bool()> isWanted) {
    auto& group = Box(parent, std::move(name)).Add<CanvasGroup>();
    group.alpha = 0;
    // Overrides the backdrop within, which would stop the pointer by itself.
    group.blocksPointer = false;
    Backdrop(group.Object());
    // Runs on the parent and not on the group, which is switched off at zero alpha and could not
    // wake itself again. The parent must therefore stay active.
    EveryFrame(parent, [&group, closingSeconds, isWanted = std::move(isWanted)] {
        // Zero seconds closes the curtain within one frame, and must not reach the division.
        const float closing = closingSeconds > 0 ? Time::UnscaledDelta() / closingSeconds : 1;
        // Opening takes showSeconds whatever the closing time: a frame of 0.05 seconds takes off
        // 0.05 / 0.25 = 0.2, so five such frames clear it.
        group.alpha = Clamp01(group.alpha + (isWanted() ? closing : -Time::UnscaledDelta() / Theme::showSeconds));
        group.Object().SetActive(group.alpha > 0);
    });
}

Image& Scrim(SceneObject& parent, Color color) {
    // A little larger than the screen, so that its smooth edge lies outside.
    Image& scrim = Shape(parent, "Scrim", Fill(-2), color);
    scrim.blocksPointer = true;
    return scrim;
}

Button& TitleBar(SceneObject& screen, const std::string& titleKey, std::string backName, Action onBack) {
    SceneObject& bar = Box(screen, "TitleBar", TopBar(Theme::topBarHeight));
    // On a canvas 540 wide this leaves 90 units at either side, clear of the button, which ends at
    // 14 + 60 = 74.
    LocalizedLabel(bar, titleKey, Sized(360, 44), Theme::title.At(28));
    return RoundButton(bar, std::move(backName), Left(14, Vec2(Theme::touchSize)), Icon::Back, std::move(onBack),
                       Emphasis::Bare);
}

SceneObject& ScrollColumn(SceneObject& parent, std::string name, const Place& place, float spacing, Padding padding) {
    SceneObject& view = Box(parent, std::move(name), place);
    view.Add<ClipRect>();
    // Held at the top with no height of its own, so that it grows downwards with its contents
    // while the view keeps its size and clips.
    SceneObject& column = Column(view, "Content", {.place = TopBar(0), .spacing = spacing, .padding = padding});
    view.Add<ScrollRect>().content = column;
    return column;
}
