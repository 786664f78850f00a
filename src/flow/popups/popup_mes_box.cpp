/*
 * Fills one shared box for several kinds of question and turns the player's answer into an action.
 * Show, RateMe and Unlock first hide the buttons, then offer those they need, and show the box
 * last. Offer binds an action to a button, and HideThen wraps an action so that the box closes
 * before it runs. For a locked song the watch button requests a rewarded video instead, whose
 * reward either opens and starts the song or counts towards the videos still needed.
 */
#include "flow/popups/popup_mes_box.h"

#include "base/counting.h"
#include "base/number_format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"
#include "flow/game_ui_manager.h"
#include "flow/notices.h"
#include "flow/progress/unlock_rules.h"
#include "flow/song_list/stage_view_snap.h"
#include "flow/texts.h"
#include "services/analytics/analytics_helper.h"
#include "ui/accent/color_helper.h"
#include "ui/messages/ui_toast.h"

void PopupMesBox::Show(const std::string& heading, const std::string& mes, const std::string& noteText, bool onlyShowOk,
                       Action buttonOKAction, Action buttonCancelAction) {
    Reset(heading, mes, noteText);
    cancelAction = std::move(buttonCancelAction);
    Offer(okButton, HideThen(std::move(buttonOKAction)));
    // HideThen gets a copy, so cancelAction still holds its action after the button is bound. With
    // onlyShowOk the action is stored all the same.
    if (!onlyShowOk) Offer(cancelButton, HideThen(cancelAction));
    anim->Show();
}

void PopupMesBox::ShowError(const std::string& heading, const std::string& mes) {
    PopupMesBox* box = instance();
    if (box && box->anim->state != UIAnimation::State::IsHide) box->Show(heading, mes, "", true, {}, {});
}

void PopupMesBox::RateMe(Action actionOnHigh, Action actionOnLow) {
    const auto answer = [this](Action action, const char* event) {
        // The event is reported as soon as hiding has been asked for, without waiting for the
        // action. Its text is a literal, so the captured pointer stays valid.
        return [hide = HideThen(std::move(action)), event] {
            hide();
            AnalyticsHelper::Rate(event);
        };
    };
    Reset(Localized("LoveIt"), Localized("PleaseFeelFreeToRateAndWriteYourReview"), Localized("ThankYou"));
    cancelAction = actionOnLow;
    Offer(rateButtonHigh, answer(std::move(actionOnHigh), "High"));
    // actionOnLow is copied for each button. Moving it would leave the second button with an empty
    // action.
    for (const auto& button : rateButtonLows) Offer(button, answer(actionOnLow, "Low"));
    Offer(closeButton, HideThen({}));
    AnalyticsHelper::Rate("Show");
    anim->Show();
}

// Without a blocking song the title is empty and just the close button shows. The video type lends
// the song for one video, while other types count videos until the song opens for good.
void PopupMesBox::Unlock(const StagePtr& stage) {
    HideButtons();
    cancelAction = {};
    const StagePtr blocking = BlockingSong(GameState::Player(), GameState::Config(), *stage);
    title->text = blocking ? StarsRequired(*blocking) : "";
    note->text.clear();

    if (blocking && stage->unlockType == UnlockType::Video) {
        watchAdsToUnlockInfo->text = Localized("ThankYou");
        note->text = Localized("WatchAVideo") + "\n" + Localized("toUnlockTemporarily");
        Offer(watchAdsToUnlockButton, [this] { WatchToBorrow(); });
    } else if (blocking) {
        // True means that the song has been opened and started, so the box must not be shown again
        // over it.
        if (VaildateVideoToUnlock(stage)) return;
        // Not wrapped in HideThen, so the click leaves the box up and the count of videos left can
        // be refreshed in place.
        Offer(watchAdsToUnlockButton, [this, stage] { WatchToSkip(stage); });
    }
    Offer(closeButton, HideThen({}));
    anim->Show();
}

// Names the song whose stars are lacking, not the locked song the player asked for.
std::string PopupMesBox::StarsRequired(const Stage& blocking) const {
    return InSize(60, ToUpper(Localized("Oops"))) + "\n\n" + Localized("YouMustGet") + " " +
           ToText(GameState::Config().starToUnlockNewStage) + " " + Localized("starsOf") + "\n" +
           InSize(titleSize, Quoted(ToUpper(blocking.name))) + "\n" + Localized("toUnlockIt") + "!\n";
}

bool PopupMesBox::VaildateVideoToUnlock(const StagePtr& stage) {
    // An empty result means that videos do not open this song, which differs from 0, meaning that
    // enough have been watched. With 2 needed, the info text gets the accented number 2 and the
    // call answers false.
    const auto needed = VideosStillNeeded(GameState::Player(), *stage);
    if (!needed) return false;
    if (*needed > 0) {
        watchAdsToUnlockInfo->text = ColorHelper::AccentToString(ToText(*needed)) + " " + LowerCaseText("left") + "\n" +
                                     InSize(18, LowerCaseText("WatchVideo"));
        return false;
    }
    // Set before the card is filled and the data saved, so that both see the song as open.
    stage->unlock = 1;
    if (const auto card = GameUIManager::Current().curStageView) card->FillData();
    GameUIManager::SaveUserData();
    AnnounceAndPlay(*stage);
    return true;
}

void PopupMesBox::WatchToSkip(const StagePtr& stage) {
    RequestRewardedVideo(*this, "OnUnlockSkip", stage->id, [this, stage] {
        // Counted before the check, so the last video needed opens the song at once. If more are
        // needed, the new count is saved below; otherwise the check has saved already.
        CountUp(stage->unlockPay);
        if (VaildateVideoToUnlock(stage)) return;
        GameUIManager::SaveUserData();
        ShowThanksForWatching();
    });
}

void PopupMesBox::WatchToBorrow() {
    const StagePtr stage = GameUIManager::CurStage();
    RequestRewardedVideo(*this, "OnUnlock", stage->id, [this, stage] {
        GameUIManager::Current().UnlockStage(GameState::Config().unlockStageTemp);
        AnnounceAndPlay(*stage);
    });
}

// The announcement comes second, or the preparation's own notice would replace it before it had been seen.
void PopupMesBox::AnnounceAndPlay(const Stage& stage) {
    anim->Hide();
    GameUIManager::LoadStage({}, {}, nullptr);
    UIToast::ShowUnlock(Localized("ShowVideoAdComplete") + "\n" + Localized("Unlocked") + " " + Quoted(stage.name) +
                        "...");
}

void PopupMesBox::Reset(const std::string& heading, const std::string& mes, const std::string& noteText) {
    title->text = InSize(titleSize, ToUpper(heading)) + "\n\n" + mes;
    note->text = noteText;
    HideButtons();
}

void PopupMesBox::HideButtons() {
    std::vector buttons{okButton, cancelButton, closeButton, watchAdsToUnlockButton, downloadButton, rateButtonHigh};
    buttons.insert(buttons.end(), rateButtonLows.begin(), rateButtonLows.end());
    // Unset buttons are skipped here, but Offer needs one that is set.
    for (const auto& button : buttons) {
        if (button) button->Object().SetActive(false);
    }
}

void PopupMesBox::Offer(const Ref<Button>& button, Action onClick) {
    button->Object().SetActive(true);
    // Without this the listener of an earlier question would still run on the click.
    button->onClick.Clear();
    button->onClick.Subscribe(*this, std::move(onClick));
}

Action PopupMesBox::HideThen(Action action) {
    // Each click hands over a copy, so the listener keeps its action. An empty action, as for the
    // close button, means that nothing follows the hiding.
    return [this, action = std::move(action)] { anim->Hide(action); };
}
