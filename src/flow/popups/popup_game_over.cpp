/*
 * Takes a finished run from its stored result to the player's next move. Show saves the result,
 * resets the views and, once the panel is up, either goes straight to the result or starts a
 * countdown with an offer to continue. That countdown checks in every frame that the offer still
 * stands, so hiding the panel, switching to the result or marking the offer as taken is enough to
 * end it. CheckResult blocks input while the rank image lands, then releases it and brings out the
 * buttons. The moves that leave the popup do their main work after the panel has hidden.
 */
#include "flow/popups/popup_game_over.h"

#include <cmath>

#include "base/counting.h"
#include "base/number_format.h"
#include "base/text.h"
#include "data/debug_mode.h"
#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/progress/life_countdown_helper.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_view_snap.h"
#include "flow/texts.h"
#include "gameplay/level/stars.h"
#include "gameplay/player/player_controller.h"
#include "services/analytics/analytics_helper.h"
#include "ui/localization/ui_text_built.h"
#include "ui/messages/item_unlocked_helper.h"
#include "ui/messages/ui_toast.h"
#include "ui/root/ui_manager.h"

namespace {

void SetVisible(const Ref<Button>& button, bool isVisible) {
    button->Object().SetActive(isVisible);
}

std::string Heading(const std::string& text, const std::string& below) {
    return InSize(48, ToUpper(text)) + "\n" + below;
}

// Tops up from zero only, so a player who still has lives gains nothing.
void GrantLifeIfNone() {
    if (GameState::Player().currentLife == 0) LifeCountdownHelper::AddLife(1);
}

// Asks players with at least three passed songs who have not rated yet. With a period of 5, a
// stage at `totalPlay` 4 counts as the fifth play and qualifies. A period of 0 turns the question
// off and must be tested before the division.
bool IsTimeToAskForRating(const Stage& stage) {
    const int period = GameState::Config().countDieToRate;
    const bool isFan = !GameState::Player().isRated && CountPassedSongs(GameState::Player()) > 2;
    return isFan && period != 0 && SaturatingAdd(stage.totalPlay, 1) % period == 0;
}

}  // namespace

void PopupGameOver::OnCreate() {
    BecomeInstance();
    anim = Object().Get<UIAnimation>();
}

// False during the show and hide animations too, which is how the button handlers ignore a second
// tap.
bool PopupGameOver::IsOpen() const {
    return anim->state == UIAnimation::State::IsShow;
}

bool PopupGameOver::IsOfferStanding() const {
    return IsOpen() && continueGroup->IsActiveInScene() && !isClickReborn;
}

void PopupGameOver::Show(int score, int perfect, int star, int process, float timeSong) {
    currentScore = score;
    currentPerfect = perfect;
    currentStar = star;
    currentProcess = process;
    currentTimePlay = timeSong;
    // Must come before PrepareViews, which writes the countdown's length that is set here.
    StoreResult();
    PrepareViews();
    anim->Show(false, {}, [this] {
        // Only a run with some but not all stars gets the offer. An earlier countdown is stopped
        // first, or two would tick on the same dial.
        if (currentStar == 0 || currentStar == allStars) return CheckResult();
        countdown.Stop();
        countdown = StartTask(DoCheckReborn());
    });
}

void PopupGameOver::StoreResult() {
    // A failure skips the remaining steps but not the popup. The countdown's length comes first,
    // so a failed save cannot leave it unset.
    try {
        // With no countdown at all, the offer would never show its way out.
        timeRebornCountDown = std::clamp(GameState::Config().timeRebornCountDown, shortestCountdown, longestCountdown);
        GameUIManager::UpdateStage(currentStar, currentProcess, currentPerfect, currentScore);
        unlocker->Hide();
        AnalyticsHelper::Start(GameState::Player().totalStart);
        GameUIManager::Current().menuInGame->Hide();
    } catch (const std::exception& failure) {
        DebugMode::LogError(std::string("[GameOver] Exception: ") + failure.what());
    }
}

void PopupGameOver::PrepareViews() {
    resultGroup->SetActive(false);
    continueGroup->SetActive(false);
    for (const auto& button : {buttonBack, buttonRestart, buttonShare, buttonNext, buttonRebornByNone}) {
        SetVisible(button, false);
    }

    // RebornByFree may have left a tween on the dial, which would go on changing the fill set
    // here.
    Tweens::Kill(*timerReborn);
    timerReborn->fillAmount = 1;
    timerRebornNumber->text = ToText(static_cast<int>(std::ceil(timeRebornCountDown)));
    // Needs a star count from 0 to 3, as `at` throws for anything else.
    rankImage->sprite = rankImageList.at(currentStar);
    rankImage->Object().SetLocalScale(1.5f);
    rankImage->Object().SetActive(false);

    if (const TrackPtr& track = GameUIManager::CurTrack()) {
        if (track->artist.empty()) track->artist = "   ";
        titleResult->text = Heading(Trim(track->name), track->artist);
    }
    UITextBuilt::Show(*titleContinue,
                      [] { return Heading(Localized("Continue"), Localized("ContinueFromLastCheckpoint")); });
}

Task PopupGameOver::DoCheckReborn() {
    SetVisible(buttonCancelReborn, false);
    resultGroup->SetActive(false);
    continueGroup->SetActive(true);
    SetVisible(buttonRebornByNone, true);
    isClickReborn = false;
    rebornElapsedTime = 0;

    int lastTick = 0;
    // However the offer is left, its countdown ends with it, and not a tick more is heard.
    while (rebornElapsedTime < timeRebornCountDown) {
        if (!IsOfferStanding()) co_return;
        timerReborn->fillAmount = 1 - rebornElapsedTime / timeRebornCountDown;
        rebornElapsedTime += Time::Delta();
        // Rounds up, except that the last hundredth already counts as the next second: 4.98 left
        // shows 5, and 4.00 left shows 4. A long frame can overshoot the end, hence the floor of
        // 0.
        const int tick = std::max(0, static_cast<int>(std::floor(timeRebornCountDown - rebornElapsedTime + 0.99f)));
        if (std::exchange(lastTick, tick) != tick) ShowTick(tick);
        co_await NextFrame;
    }
    if (!IsOfferStanding()) co_return;
    // Skipped seconds can end the countdown before any tick has brought the button out.
    SetVisible(buttonCancelReborn, true);
    // With 1 the result opens by itself. Otherwise the offer stays up, with its cancel button,
    // until the player decides.
    if (GameState::Config().hideRebornCountDown == 1) CheckResult();
}

void PopupGameOver::ShowTick(int tick) {
    constexpr float fillThatAllowsCancel = 0.65f;
    // Tested only when the number changes. In a countdown of 5 seconds the fill is about 0.8 at
    // tick 4 and 0.6 at tick 3, so the button appears after some two seconds.
    SetVisible(buttonCancelReborn, timerReborn->fillAmount < fillThatAllowsCancel);
    UIManager::SoundEfx(tick % 2 != 0 ? "sfx_timer_1" : "sfx_timer_0");
    timerRebornNumber->text = ToText(tick);
    SceneObject& number = timerRebornNumber->Object();
    Tweens::Kill(number);
    Tweens::Scale(number, 1.25f, 0.125f).OnComplete([&number] { Tweens::Scale(number, 1, 0.5f); });
}

void PopupGameOver::RebornByFree() {
    if (!IsOpen()) return;
    anim->Hide();
    UIManager::SoundEfx("sfx_reverse");
    // Gives a quarter of the dial back: 0.4 runs up to 0.65, and 0.9 stops at 1.
    Tweens::Field(*timerReborn, timerReborn->fillAmount, Clamp01(timerReborn->fillAmount + 0.25f), 0.25f);
    isClickReborn = true;
    Ref(PlayerController::instance())->EnableTouch(false);
}

void PopupGameOver::RemoveRebornCountdown() {
    if (timerReborn->fillAmount > 0) rebornElapsedTime += 1;
}

void PopupGameOver::CancelReborn() {
    if (!IsOpen()) return;
    timerReborn->fillAmount = 0;
    // CheckResult hides the offer, which also ends the countdown. With the setting at 1, opening
    // the result is left to the countdown's end.
    if (GameState::Config().hideRebornCountDown != 1) CheckResult();
}

void PopupGameOver::CheckResult() {
    resultGroup->SetActive(true);
    continueGroup->SetActive(false);
    if (currentStar == allStars) LifeCountdownHelper::AddLife(1);
    UIToast::ShowLoading("", 1);
    // A run without stars shares the sound of one star.
    UIManager::SoundEfx("get_star_" + ToText(std::max(currentStar, 1)));

    rankImage->Object().SetActive(true);
    Tweens::Scale(rankImage->Object(), 1, 0.25f).OnComplete([this] {
        GameUIManager::Current().menuTop->Show();
        // Comes before ShowResultButtons, which chooses between next and share by the song on
        // offer.
        Guarded("the unlock suggestion", [this] { CheckNewUnlock(); });
        CheckToShowAds();
        ShowResultButtons();
    });
}

void PopupGameOver::ShowResultButtons() {
    const bool offersNext = HasNextSong() && GameState::Config().hideNextButton == 0;
    SetVisible(buttonBack, true);
    SetVisible(buttonRestart, true);
    SetVisible(buttonNext, offersNext);
    SetVisible(buttonShare, !offersNext);
    SetVisible(buttonRebornByNone, false);
}

// Ends the result's block of input, and only that: a message that came up meanwhile, such as a failed save's, stays.
void PopupGameOver::CheckToShowAds() {
    UIToast::ReleaseOverlay();
}

void PopupGameOver::ResetRebornCount() {
    GrantLifeIfNone();
    // Marks the offer as taken, so a running countdown stops at its next frame.
    isClickReborn = true;
}

void PopupGameOver::BackToMain() {
    if (!IsOpen()) return;
    anim->Hide([] {
        GameUIManager& manager = GameUIManager::Current();
        if (const StagePtr& stage = GameUIManager::CurStage(); stage && IsTimeToAskForRating(*stage)) {
            // Moves the count past the multiple: with a period of 5, 4 becomes 5, and the next
            // check sees 6 and does not ask.
            CountUp(stage->totalPlay);
            manager.popupMesBox->RateMe(RateTheGame, ShowThanks);
        }
        manager.BackFromGamePlay();
    });
}

void PopupGameOver::NextToPlay() {
    if (!IsOpen()) return;
    // At once, or it could still open a screen under which the next song would then load.
    GameUIManager::Current().menuTop->Hide();
    anim->Hide([this] {
        if (!HasNextSong()) return GameUIManager::Current().BackFromGamePlay();
        GrantLifeIfNone();
        // Emptying the members uses the offer up, so the same song is not offered again unless it
        // is suggested anew.
        GameUIManager::Current().NextToPlay(std::exchange(nextTrack, {}), std::exchange(nextStage, {}),
                                            std::exchange(nextStageView, {}).Get());
    });
}

void PopupGameOver::Restart() {
    if (!IsOpen()) return;
    Ref(PlayerController::instance())->InitCharacter();
    anim->Hide([] {
        // The game may have been left while the panel was hiding, and touch must then stay off.
        if (GameUIManager::Current().gameContent->IsActive()) Ref(PlayerController::instance())->EnableTouch(true);
    });
}
