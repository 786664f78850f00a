// The one modal message box: a question, an error, the unlocking of a song, or a rating.
#pragma once

#include <string>

#include "base/event.h"
#include "data/records/stage.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class Button;
class Text;
class UIAnimation;

// Each kind sets the buttons and their listeners anew. A button's action runs once the box has hidden.
class PopupMesBox : public Component, public SingleInstance<PopupMesBox> {
public:
    void Show(const std::string& heading, const std::string& mes, const std::string& noteText, bool onlyShowOk,
              Action buttonOKAction, Action buttonCancelAction);
    // Only replaces the content of a box that is up.
    static void ShowError(const std::string& heading, const std::string& mes);

    void Unlock(const StagePtr& stage);
    // Shows how many videos are still needed. When none is, it opens and starts the song, and answers true.
    bool VaildateVideoToUnlock(const StagePtr& stage);

    void RateMe(Action actionOnHigh, Action actionOnLow);

    // The heading, and the message below it.
    Ref<Text> title;
    Ref<Text> note;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<Button> closeButton;
    Ref<Button> watchAdsToUnlockButton;
    Ref<Button> downloadButton;
    Ref<Button> rateButtonHigh;
    std::vector<Ref<Button>> rateButtonLows;
    Ref<Text> watchAdsToUnlockInfo;
    Ref<UIAnimation> anim;
    Ref<UIAnimation> contentAnim;
    int titleSize = 48;

    Action cancelAction;

private:
    void OnCreate() override { BecomeInstance(); }

    void Reset(const std::string& heading, const std::string& mes, const std::string& noteText);
    void HideButtons();
    void Offer(const Ref<Button>& button, Action onClick);
    Action HideThen(Action action);

    std::string StarsRequired(const Stage& blocking) const;
    void WatchToSkip(const StagePtr& stage);
    void WatchToBorrow();
    void AnnounceAndPlay(const Stage& stage);
};
