/*
 * Builds and runs a full-screen advert in which a kite follows a fixed route while a countdown
 * runs. Open assembles the card as a template, clones it and fades the clone in. From then on
 * OnUpdate adds to the elapsed time, and ShowProgress derives the ring, the label, the trail and
 * the kite's place from that one number. At the end of the countdown Celebrate raises onWatched,
 * and a moment later Close raises onClosed.
 */
#include "desktop/services/advert_card.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "base/number_format.h"
#include "engine/app.h"
#include "engine/controls/focus.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "scenes/kit/panels.h"

namespace {

constexpr int aboveEverything = 100;
// How long the card stays after the countdown, so it closes by itself at about 5.9 seconds. It is
// also the longest life of a piece of confetti.
constexpr float farewellSeconds = 0.9f;

constexpr Color roadColor = Color::Rgb(0xF7F0E3);
constexpr float roadWidth = 64;
constexpr float trailWidth = 10;
constexpr Vec2 shadowOffset{-7, -9};

// Where the kite is at each full second.
constexpr std::array<Vec2, AdvertCard::watchSeconds + 1> route{
    {{0, -280}, {-84, -196}, {0, -112}, {84, -28}, {0, 56}, {0, 175}}};

// Degrees anticlockwise from straight up.
float HeadingOf(int leg) {
    // The first leg goes by (-84, 84), which gives atan2(84, 84), or 45 degrees to the left; the
    // second goes by (84, 84) and gives -45. The leg must be below watchSeconds, since the point
    // after it is read too.
    const Vec2 way = route.at(leg + 1) - route.at(leg);
    return glm::degrees(std::atan2(-way.x, way.y));
}

// Lays a pill along the first `share` of a leg, with its round ends centred on the two points.
void LayAlong(Image& pill, int leg, float share, float width, Vec2 offset = {}) {
    const Vec2 from = route.at(leg), to = glm::mix(from, route.at(leg + 1), share);
    // The width is added to the length to make room for the round ends. The last leg is 119 long,
    // so its road pill is 183. At a share of 0 the pill is a dot as long as it is wide.
    Center((from + to) / 2.0f + offset, {width, glm::distance(from, to) + width}).ApplyTo(pill.Object());
    pill.Object().SetLocalRotation(HeadingOf(leg));
}

// The discs start without a size because LayAlong sets it at once. Neighbouring pills share a
// route point, so their round ends overlap and close the bends.
void Pave(SceneObject& parent, Color color, Vec2 offset) {
    for (int leg = 0; leg < AdvertCard::watchSeconds; ++leg) {
        LayAlong(Disc(parent, "Road", Sized(0), color), leg, 1, roadWidth, offset);
    }
}

// Sets the burst up; the pieces come when Celebrate calls Emit.
ParticleSystem& Confetti(SceneObject& parent, Vec2 origin) {
    auto& confetti = Box(parent, "Confetti", Center(origin, Vec2(0))).Add<ParticleSystem>();
    confetti.shape = ParticleSystem::Shape::Ring;
    confetti.look = ParticleSystem::Look::Diamond;
    confetti.radius = 50;
    confetti.startLifetime = {0.6f, farewellSeconds};
    confetti.startSpeed = {160, 480};
    confetti.startSize = {8, 18};
    confetti.drag = 3.5f;
    confetti.palette = {Theme::coral, Theme::amber, Theme::ink};
    confetti.colorOverLife = {{{Theme::ink, 0.6f}, {Theme::clear, 1}}};
    confetti.unscaledTime = true;
    return confetti;
}

}  // namespace

AdvertCard& AdvertCard::Open(bool isRewarded) {
    const Template advert("Advert", [isRewarded](SceneObject& root) {
        root.Add<Canvas>().sortingOrder = aboveEverything;
        // Starts invisible; the fade after cloning brings it to 1.
        root.Add<CanvasGroup>().alpha = 0;
        auto& card = root.Add<AdvertCard>();
        Backdrop(root);
        card.BuildRoad(isRewarded);
        card.BuildTexts(isRewarded);
        card.BuildTopBar();
        // Has to come after the build calls, since it uses the timer, the trail and the kite they
        // create.
        card.ShowProgress();
    });
    SceneObject& root = advert.Clone();
    Scenes::KeepAcrossScenes(root);
    Tweens::Fade(*root.Get<CanvasGroup>(), 1, Theme::showSeconds).Unscaled();
    // Takes the focus from whatever control held it before the advert opened.
    Focus::Set(nullptr);
    // The card returned is the clone's, not the one inside the local template.
    return *root.Get<AdvertCard>();
}

void AdvertCard::BuildTopBar() {
    constexpr float ringWidth = 4;
    const Vec2 size(Theme::touchSize);
    SceneObject& bar = Box(Object(), "AdvertBar", TopBar(Theme::topBarHeight + Theme::gap));

    SceneObject& timer = Ring(bar, "AdvertTimer", Left(Theme::margin, size), Theme::track, ringWidth).Object();
    timerRing = Ring(timer, "Left", Fill(), Theme::amber, ringWidth);
    timerRing->fill = Image::Fill::Radial;
    timerRing->fillReversed = true;
    timerLabel = Label(timer, "AdvertCountdown", Fill(), Theme::heading);

    RoundButton(bar, "AdvertCloseButton", Right(Theme::margin, size), Icon::Close, [this] { Close(); });
}

void AdvertCard::BuildRoad(bool isRewarded) {
    SceneObject& road = Box(Object(), "AdvertRoad", Center({0, -20}, Vec2(0)));
    Glow(road, Center(route.back(), Vec2(420)), Theme::coral.WithAlpha(0.4f));
    Pave(road, Theme::night, shadowOffset);
    Pave(road, roadColor, {});
    // Marks the first five route points; the sixth is where the goal badge sits.
    for (int leg = 0; leg < watchSeconds; ++leg) {
        Ring(road, "Turn", Center(route.at(leg), Vec2(26)), Theme::unlit.WithAlpha(0.55f), 3.5f);
    }
    for (int leg = 0; leg < watchSeconds; ++leg) {
        // The index in the trail is the number of the leg, which ShowProgress relies on. It also
        // gives the discs their size.
        trail.emplace_back(Disc(road, "Trail", Sized(0), Theme::coral));
    }
    kite = Illustration(road, "Kite", Sized(64), Sprite::Load("avatars/kite")).Object();
    confetti = Confetti(road, route.back());
    goal = Badge(road, isRewarded ? Icon::Gift : Icon::Music, Center(route.back(), Vec2(116))).Object().Parent();
}

void AdvertCard::BuildTexts(bool isRewarded) {
    Label(Object(), "AdvertTitle", Center({0, 328}, {Theme::contentWidth, 56}), Theme::display, App::ProductName());
    LocalizedLabel(Object(), "AdvertSlogan", Center({0, 280}, {Theme::contentWidth, 32}), Theme::body);

    // The hint and the thanks share this place, so one must be inactive while the other shows.
    // Celebrate swaps them.
    const Place foot = Center({0, -400}, {Theme::contentWidth, 64});
    hint =
        LocalizedLabel(Object(), isRewarded ? "AdvertRewardHint" : "AdvertBreak", foot, Theme::item.Wrapped()).Object();
    thanks = LocalizedLabel(Object(), "ShowVideoAdComplete", foot, Theme::heading.In(Theme::amber)).Object();
    thanks->SetActive(false);
}

void AdvertCard::OnUpdate() {
    // Checked before the wait, so Escape also closes a card whose countdown is held.
    if (Input::KeyWentDown(Key::Escape)) return Close();
    if (isWaiting) return;
    elapsed += Time::UnscaledDelta();
    ShowProgress();
    // The flag keeps this to one time, though the condition on the time stays true until the card
    // closes. If one long frame passes both limits, onWatched is still raised before onClosed.
    if (elapsed >= watchSeconds && !isWatched) Celebrate();
    if (elapsed >= watchSeconds + farewellSeconds) Close();
}

// At 2.25 seconds, 2.75 are left: the ring is filled to 0.55 and the label reads 3. Legs 0 and 1
// are complete, leg 2 has a share of 0.25, and the later ones are negative and stay hidden.
void AdvertCard::ShowProgress() {
    const float secondsLeft = std::max(watchSeconds - elapsed, 0.0f);
    timerRing->fillAmount = secondsLeft / watchSeconds;
    timerLabel->text = secondsLeft > 0 ? ToText(static_cast<int>(std::ceil(secondsLeft))) : Icon::Check;

    for (int leg = 0; leg < watchSeconds; ++leg) {
        const float share = std::min(elapsed - static_cast<float>(leg), 1.0f);
        trail[leg]->SetEnabled(share >= 0);
        if (share < 0) continue;
        LayAlong(*trail[leg], leg, share, trailWidth);
        // Set again for each leg begun, so the latest one wins. At 2.25 seconds that is a quarter
        // of leg 2, at (21, -91).
        kite->SetAnchoredPosition(glm::mix(route.at(leg), route.at(leg + 1), share));
        kite->SetLocalRotation(HeadingOf(leg));
    }
}

// Runs when the countdown is complete, so a card closed early raises onClosed without onWatched.
void AdvertCard::Celebrate() {
    constexpr int confettiCount = 48;
    isWatched = true;
    hint->SetActive(false);
    thanks->SetActive(true);
    confetti->Emit(confettiCount);
    Tweens::Scale(*goal, 1.2f, Theme::showSeconds).With(Ease::OutBack).Unscaled();
    onWatched.Raise();
}

void AdvertCard::Close() {
    Object().Destroy();
    onClosed.Raise();
}
