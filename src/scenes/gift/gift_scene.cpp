/*
 * Builds the daily gift's button, its popup and the hearts of a claim, and stores their parts in
 * one GiftHelper, which sits on a fading panel inside the slot. The look of the button's notice
 * and of the claim button follows the gift's state by polling it each frame, so no code has to
 * refresh them.
 */
#include "scenes/gift/gift_scene.h"

#include "flow/gift/particle_lock_at.h"
#include "scenes/kit/behaviours.h"
#include "scenes/kit/panels.h"

namespace {

constexpr Vec2 boxSize{Theme::popupWidth, 520};

bool IsDue() {
    return GiftHelper::GiftData().canCamp;
}

void BuildButton(GiftHelper& gift) {
    Button& button = TapArea(gift.Object(), "GiftButton", Fill());
    Glyph(button.Object(), Icon::Gift, Top(28, Vec2(40)), 34, Theme::amber);
    // Sits 28 to the right of the middle. ShowWhile() asks IsDue() again every frame, so the dot
    // goes out by itself once `canCamp` turns false.
    ShowWhile(Disc(button.Object(), "Notice", Top(14, Vec2(12), 28), Theme::coral).Object(), IsDue);
    gift.showButton = button;
    gift.showButtonStatus = Label(button.Object(), "GiftStatus", Bottom(29, {140, 38}), Theme::caption);
}

SceneObject& GiftIcon(SceneObject& box) {
    // The badge reaches 70 from the centre and the glow 145. The small glyphs are centred 108 to
    // 115 away, so they lie around the badge but still on the glow.
    SceneObject& icon = Box(box, "GiftIcon", Top(140, Vec2(140)));
    Glow(icon, Sized(290), Theme::coral.WithAlpha(0.5f));
    Badge(icon, Icon::Gift, Sized(140));
    Glyph(icon, Icon::Heart, Center({-112, 26}, Vec2(36)), 30, Theme::coral);
    Glyph(icon, Icon::Heart, Center({108, -28}, Vec2(30)), 24, Theme::coral);
    Glyph(icon, Icon::Sparkles, Center({100, 54}, Vec2(36)), 30, Theme::amber);
    Glyph(icon, Icon::Sparkles, Center({-96, -50}, Vec2(26)), 20, Theme::amber);
    return icon;
}

void BuildPopup(GiftHelper& gift, SceneObject& layer) {
    SceneObject& popup = Box(layer, "GiftPopup");
    gift.giftGroup = popup;
    gift.fadeImage = Scrim(popup);
    // The button sits on the scrim itself, so a press beside the box counts as a press on
    // `hideButton`. `fadeImage` must be set before this line, which reaches through it.
    gift.hideButton = gift.fadeImage->Object().Add<Button>();
    gift.hideButton->showsHoverAndPress = false;

    Image& surface = Shape(popup, "GiftBox", Sized(boxSize.x, boxSize.y), Theme::surface, Theme::popupPadding);
    // Keeps a press on the box from reaching the scrim behind it, which would count as one on
    // `hideButton`.
    surface.blocksPointer = true;
    SceneObject& box = surface.Object();
    Shape(box, "Edge", Fill(), Theme::hairline, Theme::popupPadding).borderWidth = 1.5f;
    gift.giftGameObject = box;
    gift.giftIconTransform = GiftIcon(box);
    gift.closeButton = CloseButton(box, "GiftCloseButton");

    LocalizedLabel(box, "DailyGift", Top(272, {Theme::popupInnerWidth, 44}), Theme::title);
    LocalizedLabel(box, "DailyGiftNote", Top(330, {330, 60}), Theme::body.Wrapped());
    gift.clampButton = PillButton(box, "GiftClaimButton", Bottom(82, {340, 92}), "");
    // The accent is off only while the button can be pressed but no gift is due. The condition
    // reads `gift` every frame, so the helper must live as long as the popup.
    AccentWhile(*gift.clampButton, [&gift] { return IsDue() || !gift.clampButton->interactable; });
    // The empty key above left this caption without a localised text, so the helper can write its
    // own.
    gift.clampButtonStatus = CaptionOf(*gift.clampButton);
}

ParticleLockAt& HomingHearts(SceneObject& layer, SceneObject& livesLabel) {
    auto& hearts = Box(layer, "GiftHearts", Center({0, 120}, {0, 0})).Add<ParticleSystem>();
    hearts.sprite = Sprite::Load("ui/gift_heart");
    hearts.palette = {Theme::coral, Theme::coral, Theme::amber};
    hearts.shape = ParticleSystem::Shape::Circle;
    hearts.radius = 40;
    hearts.startLifetime = 1.8f;
    hearts.startSpeed = {200, 760};
    hearts.startSize = {14, 32};
    hearts.startRotation = {-25, 25};
    hearts.drag = 3;

    auto& homing = hearts.Object().Add<ParticleLockAt>();
    homing.target = livesLabel;
    homing.mDrift = 1700;
    return homing;
}

}  // namespace

GiftHelper& BuildGift(SceneObject& slot, SceneObject& layer, SceneObject& livesLabel) {
    auto& gift = FadingPanel(slot, "Gift").Object().Add<GiftHelper>();
    BuildButton(gift);
    BuildPopup(gift, layer);
    gift.particleInfinityLive = HomingHearts(layer, livesLabel);
    // `slot` must have a UIAnimation on it or above it, since the result is used unchecked. Each
    // start of that animation checks the gift anew.
    slot.GetInParents<UIAnimation>()->onStart.Subscribe(gift, [&gift] { gift.CheckToShow(); });
    return gift;
}
