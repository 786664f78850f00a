/*
 * Fills one reused box in either of two layouts, a general message from Show or an unlock question
 * from Unlock, and then asks its panel to appear. Offer prepares the right, left and close buttons
 * each time, so that a click hides the box and hands the button's action to the panel's hide. The
 * texts and buttons must be assigned before either call, since they are used without a check.
 */
#include "ui/messages/ui_mes_box.h"

#include "base/number_format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/text.h"

namespace {

std::string Sized(float size, const std::string& text) {
    return "<size=" + ToText(size) + ">" + text + "</size>";
}

}  // namespace

void UIMesBox::OnCreate() {
    BecomeInstance();
    panel = Object().Get<UIAnimation>();
}

UIAnimation* UIMesBox::anim() {
    return instance() ? instance()->panel.Get() : nullptr;
}

void UIMesBox::Show(const std::string& heading, const std::string& mes, const std::string& footnote,
                    const std::string& buttonRightContent, Action buttonRightAction,
                    const std::string& buttonLeftContent, Action buttonLeftAction, bool showCloseButton,
                    Action closeAction) {
    title->text = Sized(static_cast<float>(titleSize), ToUpper(heading));
    messages->text = mes;
    note->text = footnote;
    rightButtonContent->text = buttonRightContent;
    leftButtonContent->text = buttonLeftContent;

    Offer(*rightButton, true, std::move(buttonRightAction));
    Offer(*leftButton, true, std::move(buttonLeftAction));
    Offer(*closeButton, showCloseButton, std::move(closeAction));
    watchAdsToUnlockButton->Object().SetActive(false);
    panel->Show();
}

void UIMesBox::Unlock(const std::string& trackTitle, bool lastStageUnlockTemp, int mustGetStarsToUnlock) {
    const auto size = static_cast<float>(titleSize);
    const std::string heading = ToUpper("Unlock!?");
    // Half of the title's size: a titleSize of 16 puts the song in 8.
    const std::string song = Sized(size / 2, '"' + ToUpper(Trim(trackTitle)) + '"');
    if (lastStageUnlockTemp) {
        title->text = Sized(size, heading);
        messages->text = "You must get " + ToText(mustGetStarsToUnlock) + " stars of\n\n" + song + "\n\nto unlock it";
    } else {
        title->text = heading;
        messages->text = "Do you want to unlock\n\n" + song;
    }
    note->text = "Watch a video to unlock temporarily";

    Offer(*rightButton, false, {});
    Offer(*leftButton, false, {});
    Offer(*closeButton, true, {});
    // This button doesn't go through Offer, so its click listeners stay as they are and Offer's
    // hiding is not attached to it.
    watchAdsToUnlockButton->Object().SetActive(true);
    panel->Show();
}

void UIMesBox::Hide(Action actionOnHide) {
    panel->Hide(std::move(actionOnHide));
}

void UIMesBox::Offer(Button& button, bool isShown, Action action) {
    button.Object().SetActive(isShown);
    // The box is reused, so without this a click would also run the actions of earlier messages.
    button.onClick.Clear();
    button.onClick.Subscribe(*this, [this, action = std::move(action)] { Hide(action); });
}
