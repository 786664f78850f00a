/*
 * Shows one message at a time on a panel and takes it away after its seconds. The static calls for
 * a message lead to Show, which resets the clock, shortens the text and passes it to Present; a
 * single Countdown task on the UI root then brings the panel in, adds up the time and hides it.
 * Present sets wantsPanel and Countdown clears it. The input overlay is switched separately, so it
 * can outlast the message.
 */
#include "ui/messages/ui_toast.h"

#include "engine/controls/text.h"
#include "engine/frame_time.h"
#include "ui/messages/message_cut.h"
#include "ui/root/ui_manager.h"

namespace {

using State = UIAnimation::State;

constexpr float warningSeconds = 3;
constexpr float errorSeconds = 5;
constexpr float unlockSeconds = 5;
constexpr float pastAnyCountdown = 9999;

void ShowToast(const std::string& mes, UIToast::ToastType type, float seconds, const std::string& sound = "") {
    if (UIToast* toast = UIToast::instance()) {
        Guarded("UIToast.Show", [&] { toast->Show(mes, type, seconds, "", sound); });
    }
}

}  // namespace

void UIToast::OnCreate() {
    BecomeInstance();
    panel = Object().Get<UIAnimation>();
}

void UIToast::ShowLoading(const std::string& mes, float timeAutoHide) {
    ShowToast(mes, ToastType::Loading, timeAutoHide);
}

void UIToast::ShowNotice(const std::string& mes, float hideIn, const std::string& sound) {
    ShowToast(mes, ToastType::Notification, hideIn, sound);
}

void UIToast::ShowWaring(const std::string& mes) {
    ShowToast(mes, ToastType::Warning, warningSeconds);
}

void UIToast::ShowError(const std::string& mes) {
    ShowToast(mes, ToastType::Error, errorSeconds, "sfx_error");
}

void UIToast::ShowUnlock(const std::string& mes) {
    ShowToast(mes, ToastType::Unlock, unlockSeconds, "sfx_unlock");
}

void UIToast::Hide(bool active) {
    UIToast* toast = instance();
    if (!toast) return;
    if (active) toast->SetOverlay(false);
    // The panel is not hidden here: the running countdown sees that its time is up at its next
    // check and does it, once the panel is still.
    toast->elapsedTime = pastAnyCountdown;
}

void UIToast::ReleaseOverlay() {
    UIToast* toast = instance();
    if (!toast) return;
    toast->SetOverlay(false);
    if (toast->lastType == ToastType::Loading) Hide(false);
}

void UIToast::BackButtonEvent() {
    // A back press can't end a loading message. With another type last, it also switches off an
    // overlay that is still on.
    if (lastType != ToastType::Loading) Hide(true);
}

bool UIToast::IsBlockingInput() {
    return instance() && instance()->deActiveObject && instance()->deActiveObject->IsActive();
}

UIToast::ToastType UIToast::toastType() {
    // Without a toast the answer is Loading, the same as before the first request.
    return instance() ? instance()->lastType : ToastType::Loading;
}

UIAnimation* UIToast::anim() {
    return instance() ? instance()->panel.Get() : nullptr;
}

std::string UIToast::ToastIcon(ToastType type) {
    switch (type) {
        case ToastType::Loading: return "\uE121";
        case ToastType::Notification: return "\uE781";
        case ToastType::Warning: return "\uE7BA";
        case ToastType::Error: return "\uE783";
        case ToastType::Unlock: return "\uE1F7";
    }
    return "\uE82F";
}

void UIToast::Show(const std::string& mes, ToastType type, float hideIn, const std::string& glyph,
                   const std::string& playSound) {
    if (type == ToastType::Loading) SetOverlay(true);
    // A block of input with nothing to say leaves a message that is up to be read to its end.
    if (type == ToastType::Loading && mes.empty() && wantsPanel && lastType != ToastType::Loading) return;
    elapsedTime = 0;
    timeAutoHide = hideIn;

    const std::string text = CutMessage(mes, maximumLength);
    // The clock has already been reset above, so a repeat stays up for its full time again but
    // plays no sound. The type is compared before lastType takes the new one.
    if (wantsPanel && message->text == text && type == lastType) return;
    lastType = type;
    Present(text, glyph, playSound);

    UIManager* root = UIManager::instance();
    // A running countdown is kept: it reads elapsedTime and timeAutoHide afresh each frame, so the
    // values set above are enough to extend it.
    if (root && !countdown.IsRunning()) countdown = root->StartTask(Countdown(this));
}

void UIToast::Present(const std::string& text, const std::string& glyph, const std::string& playSound) {
    const bool isShown = panel->state == State::IsShow;
    if (!glyph.empty()) {
        icon->text = glyph;
    } else if (!text.empty() && !isShown) {
        icon->text = ToastIcon(lastType);
    }

    // Without text no panel is asked for; a loading request then amounts to the overlay alone.
    if (text.empty()) {
        if (!isShown && lastType != ToastType::Loading) message->text.clear();
        return;
    }
    if (!playSound.empty()) UIManager::SoundEfx(playSound);
    message->text = text;
    wantsPanel = true;
    ShowPanelIfWanted();
}

// The panel is only ever asked while it is still, so no stale request can undo a later message.
Task UIToast::Countdown(Ref<UIToast> toast) {
    do {
        // Asked again each frame, because a message may arrive while the panel is on its way out
        // and must wait until it is hidden.
        toast->ShowPanelIfWanted();
        co_await NextFrame;
        // The toast may have been destroyed during the wait, so it is checked before its fields
        // are touched.
        if (!toast) co_return;
        toast->elapsedTime += Time::Delta();
    } while (toast->elapsedTime < toast->timeAutoHide || toast->panel->state == State::IsAnimation);

    toast->wantsPanel = false;
    toast->panel->Hide();
}

void UIToast::ShowPanelIfWanted() {
    if (wantsPanel && panel->state == State::IsHide) panel->Show();
}

void UIToast::SetOverlay(bool isOn) {
    if (deActiveObject) deActiveObject->SetActive(isOn);
}
