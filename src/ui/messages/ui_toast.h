// The game's one toast: an icon and a message that hide by themselves, and the overlay that blocks input while loading.
#pragma once

#include <string>

#include "engine/scene/single_instance.h"
#include "ui/panels/ui_animation.h"

class Text;

// On the object of its panel. Without a toast the static calls do nothing.
class UIToast : public Component, public SingleInstance<UIToast> {
public:
    enum class ToastType { Loading, Notification, Warning, Error, Unlock };

    // The overlay stays on, even after the toast has gone, until Hide(true) or ReleaseOverlay. Without a message it
    // leaves one that is up as it is.
    static void ShowLoading(const std::string& mes, float timeAutoHide);
    static void ShowNotice(const std::string& mes, float hideIn, const std::string& sound = "");
    static void ShowWaring(const std::string& mes);
    static void ShowError(const std::string& mes);
    static void ShowUnlock(const std::string& mes);

    // Ends the countdown; `active` also switches the overlay off.
    static void Hide(bool active);
    // For the end of any loading: the overlay and a loading message go, and a notice or an error stays.
    static void ReleaseOverlay();

    // Whether the loading overlay is on, and with it a loading message may yet take the place of any other.
    static bool IsBlockingInput();
    // Of the last request.
    static ToastType toastType();
    static UIAnimation* anim();
    static std::string ToastIcon(ToastType type);

    // Repeating the message that is showing only restarts its countdown.
    void Show(const std::string& mes, ToastType type, float hideIn, const std::string& glyph = "",
              const std::string& playSound = "");
    void BackButtonEvent();

    std::string defaultMessage = "Loading... please wait";
    Ref<Text> icon;
    Ref<Text> message;
    // The loading overlay.
    Ref<SceneObject> deActiveObject;
    // In UTF-16 units.
    int maximumLength = 128;
    float timeAutoHide = 0;
    float elapsedTime = 0;

protected:
    void OnCreate() override;

private:
    static Task Countdown(Ref<UIToast> toast);
    void Present(const std::string& text, const std::string& glyph, const std::string& playSound);
    void ShowPanelIfWanted();
    void SetOverlay(bool isOn);

    Ref<UIAnimation> panel;
    ToastType lastType = ToastType::Loading;
    // From a message until the end of its countdown.
    bool wantsPanel = false;
    TaskHandle countdown;
};
