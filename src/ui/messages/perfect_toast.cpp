/*
 * Plays a praise in three steps: Pop fades the text in and scales it down, then Leave holds it and
 * fades it out, with an optional rise. Show drops the request when there is no instance or when
 * the praise now playing was told to finish first; otherwise the new text takes over at once.
 */
#include "ui/messages/perfect_toast.h"

#include "engine/controls/text.h"
#include "engine/tween/tween.h"

namespace {

// Shares of a praise's whole time.
constexpr float popShare = 0.25f;
constexpr float holdShare = 0.6f;
constexpr float leaveShare = 0.15f;

}  // namespace

void PerfectToast::OnCreate() {
    BecomeInstance();
    if (!textMes) textMes = Object().Get<Text>();
}

void PerfectToast::Show(const std::string& mes, float timeAutoHide, bool waitAnimaionDone) {
    PerfectToast* toast = instance();
    if (!toast || toast->isWaitCurrentAnimaionDone) return;
    toast->isWaitCurrentAnimaionDone = waitAnimaionDone;
    toast->textMes->text = mes;
    toast->Pop(timeAutoHide);
}

void PerfectToast::Pop(float seconds) {
    SceneObject& object = textMes->Object();
    Tweens::Kill(*textMes);
    Tweens::Kill(object);

    // A praise that interrupts another starts opaque at scaleRe, so the text doesn't blink out; a
    // fresh one starts transparent at scaleMax.
    textMes->color.a = isAnimation ? 1 : 0;
    object.SetLocalScale(isAnimation ? scaleRe : scaleMax);
    if (maxTranY != 0) object.SetAnchoredPosition({object.AnchoredPosition().x, 0});
    isAnimation = true;

    Tweens::Fade(*textMes, 1, seconds * popShare);
    Tweens::Scale(object, scaleMin, seconds * popShare).OnComplete([toast = Ref(this), seconds] {
        if (toast) toast->Leave(seconds);
    });
}

void PerfectToast::Leave(float seconds) {
    // The delay counts from the end of the pop: 2 seconds give 0.5 of pop, 1.2 of hold and 0.3 of
    // fade.
    const float hold = seconds * holdShare;
    if (maxTranY != 0) Tweens::MoveAnchoredY(textMes->Object(), maxTranY, seconds * leaveShare).Delay(hold);
    Tweens::Fade(*textMes, 0, seconds * leaveShare).Delay(hold).OnComplete([toast = Ref(this)] {
        if (toast) toast->isAnimation = toast->isWaitCurrentAnimaionDone = false;
    });
}
