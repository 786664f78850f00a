// A general message box with a title, a message, a note and up to three buttons.
#pragma once

#include <string>

#include "engine/scene/single_instance.h"
#include "ui/panels/ui_animation.h"

class Button;
class Text;

class UIMesBox : public Component, public SingleInstance<UIMesBox> {
public:
    static UIAnimation* anim();

    // A button's action runs when the box has hidden.
    void Show(const std::string& heading, const std::string& mes, const std::string& footnote,
              const std::string& buttonRightContent, Action buttonRightAction, const std::string& buttonLeftContent,
              Action buttonLeftAction, bool showCloseButton, Action closeAction);
    void Unlock(const std::string& trackTitle, bool lastStageUnlockTemp, int mustGetStarsToUnlock);
    void Hide(Action actionOnHide = {});

    Ref<Text> title;
    int titleSize = 16;
    Ref<Text> messages;
    Ref<Text> note;
    Ref<Button> rightButton;
    Ref<Text> rightButtonContent;
    Ref<Button> leftButton;
    Ref<Text> leftButtonContent;
    Ref<Button> closeButton;
    Ref<Button> watchAdsToUnlockButton;

protected:
    void OnCreate() override;

private:
    void Offer(Button& button, bool isShown, Action action);

    Ref<UIAnimation> panel;
};
