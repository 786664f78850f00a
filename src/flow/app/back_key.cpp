// What the back key closes: the first of these that is up.
#include "data/debug_mode.h"
#include "engine/controls/button.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"
#include "flow/game_ui_manager.h"
#include "flow/gift/gift_helper.h"
#include "flow/popups/popup_game_over.h"
#include "flow/popups/popup_mes_box.h"
#include "flow/selection/character_list_view.h"
#include "flow/selection/map_list_view.h"
#include "gameplay/player/player_controller.h"
#include "ui/messages/ui_toast.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;

// Each of these answers whether it has taken the key.

bool Refuse(const std::string& reason) {
    Console::Warning("GoBack: " + reason + "!!!!!!!!!!");
    return true;
}

// Whatever is on its way in or out may already have taken the key's place, or be about to.
bool WaitForPanels() {
    return UIManager::Panels().IsAnyMoving() && Refuse("Please wait all animations done");
}

bool CloseGift() {
    if (GiftHelper::PopupState() != State::IsShow) return false;
    if (!GiftHelper::ClampToClose()) GiftHelper::HideGift(0.25f, {});
    return true;
}

bool WaitForToast() {
    const UIAnimation* toast = UIToast::anim();
    return toast && toast->state == State::IsAnimation && UIToast::toastType() == UIToast::ToastType::Loading &&
           Refuse("Please wait all toast is hide");
}

template <class Screen>
bool CloseScreen(Screen& screen) {
    if (screen.anim->state != State::IsShow) return false;
    screen.Hide();
    return true;
}

bool CloseMessageBox(PopupMesBox& box) {
    if (box.contentAnim->state == State::IsAnimation) return Refuse("Please wait all MessengerBox is hide");
    if (box.contentAnim->state != State::IsShow) return false;
    // The box leaves before its content does.
    if (box.anim->state == State::IsShow) Call(box.cancelAction);
    box.anim->Hide();
    return true;
}

bool LeaveResult(GameUIManager& manager) {
    const PopupGameOver& popup = *manager.popupGameOver;
    // The result's top menu leads to the settings, which then lie over it.
    if (popup.anim->state != State::IsShow || manager.popupSettings->state != State::IsHide) return false;
    if (!popup.buttonBack->Object().IsActive()) return Refuse("PopupGameOver can NOT go back");
    manager.BackFromGamePlay();
    popup.anim->Hide();
    return true;
}

bool ClosePopup() {
    UIAnimation* popup = UIManager::listPopup().FirstNotHidden();
    if (!popup) return false;
    if (popup->state == State::IsAnimation) return Refuse("Please wait all popup is hide");
    popup->Hide();
    return true;
}

bool PauseOrResume(GameUIManager& manager) {
    if (!manager.gameContent->IsActive()) return false;
    const PlayerController& player = *Ref(PlayerController::instance());
    if (player.isStart) player.isPause ? manager.GameResume() : manager.GamePause();
    return true;
}

}  // namespace

void GameUIManager::OnAfterUpdate() {
    // Time stands still only under an advert, and then the key is the advert's.
    if (Input::KeyWentDown(Key::Escape) && Time::Delta() > 0) GoBack();
}

void GameUIManager::GoBack() {
    try {
        const bool isTaken = WaitForPanels() || CloseGift() || WaitForToast() || CloseScreen(*popupCharacter) ||
                             CloseScreen(*popupMap) || CloseMessageBox(*popupMesBox) || LeaveResult(*this) ||
                             ClosePopup() || PauseOrResume(*this);
        // While loading blocks all input, the question could not be answered.
        if (!isTaken && !isPreparing && !startUp.IsRunning()) ApplicationQuitShow();
    } catch (const std::exception& failure) {
        DebugMode::LogError(std::string("[GoBack] ") + failure.what());
    }
}
