/*
 * Keeps the countdown on the gift button and runs the popup from opening to reward. A task
 * refreshes the texts every second and decides there whether the gift is due, so the claim button
 * relies on the last refresh. A claim runs the caller's action, shakes the box, then grants the
 * lives and closes the popup. `stage` tells a moving popup from a still one: the buttons ignore
 * taps while it moves, and only the end of an opening or closing settles it.
 */
#include "flow/gift/gift_helper.h"

#include "base/counting.h"
#include "base/number_format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/tween/tween.h"
#include "flow/gift/particle_lock_at.h"
#include "flow/progress/life_countdown_helper.h"
#include "flow/pulse.h"
#include "flow/texts.h"
#include "gameplay/player/player_controller.h"
#include "services/analytics/analytics_helper.h"
#include "ui/localization/localization_helper.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;

constexpr float popupSeconds = 0.25f;
constexpr float backdropAlpha = 0.8f;

// Five minutes and nine seconds read 05:09, or 00:05:09 with hours.
std::string Countdown(TimeSpan left, bool withHours) {
    const std::string hours = withHours ? FormatNumber(left.Hours(), "00") + ":" : "";
    return hours + FormatNumber(left.Minutes(), "00") + ":" + FormatNumber(left.Seconds(), "00");
}

}  // namespace

void GiftHelper::OnCreate() {
    BecomeInstance();
    anim = Object().Get<UIAnimation>();
    BindButtons();
    // The popup starts shut, in step with the initial `stage` of IsHide.
    fadeImage->color.a = 0;
    giftGameObject->SetLocalScale(0);
    giftGroup->SetActive(false);
    LocalizationHelper::onSetLocalized().Subscribe(*this, [this](bool) {
        if (IsRunning()) UpdateText();
    });
}

void GiftHelper::OnEnable() {
    showButton->Object().SetActive(true);
    showButtonStatus->Object().SetActive(true);
    // OnDisable stops the task, so each enabling starts one afresh.
    StartTask(KeepTextFresh());
}

void GiftHelper::BindButtons() {
    const auto whenStill = [this](Button& button, const Action& action) {
        // Earlier handlers go first, so one tap runs one action even after binding again.
        button.onClick.Clear();
        button.onClick.Subscribe(*this, [this, action] {
            if (stage != State::IsAnimation) action();
        });
    };
    // The reset is the claim action: it runs when the player claims, not when the popup opens.
    whenStill(*showButton, [] { ShowGift(std::nullopt, popupSeconds, {}, [] { ResetGiftData(true); }, {}); });
    whenStill(*closeButton, [] { HideGift(popupSeconds, {}); });
    whenStill(*hideButton, [this] {
        if (!clampToClose) HideGift(popupSeconds, {});
    });
    whenStill(*clampButton, [this] { OnClampClicked(); });
}

void GiftHelper::OnClampClicked() {
    const ::GiftData& gift = GiftData();
    if (gift.canCamp) return Clamp(1);
    UIManager::SoundEfx("sfx_lock");
    AnalyticsHelper::Clamp("NotTime", gift.value, gift.dateTimeClamp);
}

void GiftHelper::CheckToShow() {
    const PlayerController* player = PlayerController::instance();
    if (player && !player->isStart) anim->Show();
}

State GiftHelper::PopupState() {
    return instance() ? instance()->stage : State::IsHide;
}

bool GiftHelper::ClampToClose() {
    return instance() && instance()->clampToClose;
}

void GiftHelper::ShowGift(std::optional<::GiftData> gift, float timeAnimation, Action onDone, Action onClamp,
                          Action onAnimationDone) {
    GiftHelper* helper = instance();
    if (!helper) return;
    helper->clampToClose = gift.has_value();
    if (gift) GiftData() = std::move(*gift);
    helper->actionOnClamp = std::move(onClamp);
    helper->actionOnAnimationDone = std::move(onAnimationDone);
    helper->giftGroup->SetActive(true);
    helper->AnimatePopup(true, timeAnimation, std::move(onDone));
    // Comes after the group is activated, because UpdateText skips the claim button's text while
    // the box is inactive.
    helper->UpdateText();
}

void GiftHelper::HideGift(float timeAnimation, Action onHide) {
    if (instance()) instance()->AnimatePopup(false, timeAnimation, std::move(onHide));
}

// The popup is no panel, but while it moves it holds up the back key and whatever else waits for the panels.
void GiftHelper::BeginMoving() {
    stage = State::IsAnimation;
    UIManager::Panels().AddMovingPart(*this, [this] { return stage == State::IsAnimation; });
}

void GiftHelper::AnimatePopup(bool open, float seconds, Action onDone) {
    BeginMoving();
    Tweens::Kill(*fadeImage);
    Tweens::Kill(*giftGameObject);
    Tweens::Fade(*fadeImage, open ? backdropAlpha : 0, seconds);
    Tweens::Scale(*giftGameObject, open ? 1.f : 0.f, seconds).OnComplete([this, open, onDone = std::move(onDone)] {
        // Settled before onDone runs, so that callback sees the final stage and may start another
        // movement.
        stage = open ? State::IsShow : State::IsHide;
        giftGroup->SetActive(open);
        Call(onDone);
    });
}

void GiftHelper::Clamp(int scale) {
    GiftHelper* helper = instance();
    if (!helper) return;
    // A copy, because the claim action may reset the gift on offer, as the show button's does.
    const ::GiftData claimed = GiftData();
    // Emptied before it runs, so a later claim cannot run it again.
    Call(std::exchange(helper->actionOnClamp, {}));

    SceneObject& box = *helper->giftGameObject;
    helper->clampButton->interactable = false;
    // Ends an opening still in progress before BeginMoving is called, since its completion would
    // otherwise mark the popup as still during the shake.
    Tweens::Complete(box, true);
    // Closing the popup now would end the shake, and with it the reward.
    helper->BeginMoving();
    Tweens::ShakeScale(box, {.seconds = 0.5f, .strength = 0.25f}).OnComplete([helper, claimed, scale] {
        helper->Grant(claimed, scale);
    });
}

void GiftHelper::Grant(const ::GiftData& gift, int scale) {
    UIManager::SoundEfx("sfx_prize_reveal");
    clampButton->interactable = true;
    if (gift.type == ::GiftData::GiftType::LiveInfinite) {
        // Multiplied in 64 bits and capped to int: 15 minutes at a scale of 2 give 30, and a huge
        // product cannot wrap round.
        const int minutes = Saturated<int>(std::int64_t{gift.value} * scale);
        particleInfinityLive->Emit(minutes, ParticleLockAt::defaultSeconds, nullptr,
                                   std::exchange(actionOnAnimationDone, {}));
        LifeCountdownHelper::InfiniteLife(minutes);
    }
    // The shake leaves `stage` at IsAnimation; this closing is what settles it.
    HideGift(0.1f, {});
    AnalyticsHelper::Clamp(gift.title, gift.value, gift.dateTimeClamp);
}

void GiftHelper::OnBeat(float scale) {
    const GiftHelper* helper = instance();
    if (!helper || !helper->Object().IsActiveInScene() || !helper->giftGroup->IsActive()) return;
    if (helper->giftIconTransform) PulseOnBeat(*helper->giftIconTransform, scale);
}

Task GiftHelper::KeepTextFresh() {
    for (;;) {
        UpdateText();
        co_await UnscaledSeconds(1);
    }
}

void GiftHelper::UpdateText() {
    ::GiftData& gift = GiftData();
    // Drops the offer, so the next refresh builds one from the preferences.
    if (gift.timeClamp <= 0) return ResetGiftData(false);
    // Looked up on each refresh, so the title follows a change of language.
    if (gift.id == ::GiftData::dailyId) gift.title = Localized("base_HappyTime");
    if (gift.id == "InfinityLive") gift.title = Localized("base_InfinityLive");

    const TimeSpan left = DateTime(gift.timeClamp) - DateTime::Now();
    // Exactly nothing left already counts as due.
    gift.canCamp = left <= TimeSpan();
    const auto caption = [&](int titleSize, bool withHours) {
        return InSize(titleSize, ToUpper(gift.title)) + "\n" +
               (gift.canCamp ? Localized("GetFreeLives") : Countdown(left, withHours));
    };
    status = caption(16, left.Hours() > 0);
    showButtonStatus->text = status;
    if (giftGameObject->IsActiveInScene()) clampButtonStatus->text = caption(26, true);
}
