// The daily gift: a button that counts down to it, and the popup in which it is claimed.
#pragma once

#include "engine/scene/single_instance.h"
#include "flow/gift/gift_data.h"
#include "ui/panels/ui_animation.h"

class Button;
class Image;
class ParticleLockAt;
class Text;

// On the panel of the gift button. The popup lies elsewhere, above the menus.
class GiftHelper : public Component, public SingleInstance<GiftHelper> {
public:
    // The gift on offer; when there is none, the daily one from the preferences.
    static ::GiftData& GiftData();
    // Forgets the gift on offer. With `resetTimeClamp` the next one is due at the next daily hour.
    static void ResetGiftData(bool resetTimeClamp);
    static void SetNotifiGift();

    // With a `gift`, that one is on offer and only a claim or the close button ends the popup.
    static void ShowGift(std::optional<::GiftData> gift, float timeAnimation, Action onDone, Action onClamp,
                         Action onAnimationDone);
    static void HideGift(float timeAnimation, Action onHide);
    // Claims the gift `scale` times over.
    static void Clamp(int scale);
    static void OnBeat(float scale = 1.05f);

    static UIAnimation::State PopupState();
    static bool ClampToClose();

    // Shows the gift button unless a run is under way.
    void CheckToShow();

    // The one on its own object.
    Ref<UIAnimation> anim;
    Ref<Button> showButton;
    Ref<Text> showButtonStatus;
    Ref<Button> hideButton;
    Ref<Button> closeButton;
    Ref<Image> fadeImage;
    Ref<Button> clampButton;
    Ref<Text> clampButtonStatus;
    // The whole popup, and its box.
    Ref<SceneObject> giftGroup;
    Ref<SceneObject> giftGameObject;
    Ref<SceneObject> giftIconTransform;
    Ref<ParticleLockAt> particleInfinityLive;

    // The last text of the gift button.
    std::string status = "!?";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllTasks(); }

    void BindButtons();
    void OnClampClicked();
    void BeginMoving();
    void AnimatePopup(bool open, float seconds, Action onDone);
    void Grant(const ::GiftData& gift, int scale);
    Task KeepTextFresh();
    void UpdateText();

    UIAnimation::State stage = UIAnimation::State::IsHide;
    bool clampToClose = false;
    Action actionOnClamp;
    Action actionOnAnimationDone;
};
