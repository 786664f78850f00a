/*
 * Shows a short text in pooled toasts without letting them pile up. The static call looks through
 * the spawned toasts first: one still moving takes the new text, while those at rest are blanked
 * and a fresh toast pulses in their place. The toast's own tweens then carry it from IsAnimation
 * through IsShow to IsHide and back to the pool.
 */
#include "gameplay/extras/toast_perfect.h"

#include "engine/controls/text.h"
#include "engine/tween/tween.h"
#include "gameplay/object_pool.h"
#include "gameplay/play_host.h"

using State = UIAnimation::State;

void ToastPerfect::Show(const Template& prefab, const std::string& value, float autoHide) {
    if (value.empty()) return;
    ObjectPool::CreatePool(prefab);
    const ObjectPool::Objects allToast = ObjectPool::GetSpawned(prefab);
    for (SceneObject* object : allToast) {
        auto* toast = object->Get<ToastPerfect>();
        if (toast->state != State::IsAnimation) continue;
        // The running toast keeps its own hide time, so the `autoHide` of this call has no effect.
        toast->message->text = value;
        return;
    }

    bool hasPrevious = false;
    for (SceneObject* object : allToast) {
        auto* toast = object->Get<ToastPerfect>();
        if (toast->state != State::IsShow) continue;
        // Blanked but not recycled here, since its pending fade still runs and returns it to the
        // pool.
        toast->message->text.clear();
        hasPrevious = true;
    }
    ObjectPool::Spawn<ToastPerfect>(prefab).Show(value, autoHide, hasPrevious);
}

void ToastPerfect::Show(const std::string& value, float autoHide, bool hasPrevious) {
    SceneObject& canvas = *Ref(PlayHost::Current().PlayCanvas());
    message->text = value;
    if (autoHide != 0) timeAutoHide = autoHide;
    Object().SetParent(&canvas.Child(0));
    state = State::IsAnimation;
    hasPrevious ? Pulse() : SlideIn(canvas.Size().y);
}

void ToastPerfect::SlideIn(float canvasHeight) {
    // With a canvas height of 1600, a toast height of 100 and a pivot of 0.5, it starts 400 + 50 =
    // 450 above its rest place.
    const float drop = canvasHeight / 4 + Object().Size().y * Object().Pivot().y;
    Object().SetAnchoredPosition(restPosition + Vec2(0, drop));
    message->color.a = 0;
    Tweens::Fade(*message, 1, timeToIn / 2).Target(*this);
    Tweens::MoveAnchored(Object(), restPosition, timeToIn).Target(*this).OnComplete([this] { HideLater(); });
}

void ToastPerfect::Pulse() {
    Object().SetAnchoredPosition(restPosition);
    message->color.a = 1;
    Tweens::Scale(Object(), 1.1f, 0.15f).Target(*this);
    Tweens::Scale(Object(), 1, 0.25f).Delay(0.25f).Target(*this).OnComplete([this] { HideLater(); });
}

void ToastPerfect::HideLater() {
    // The state turns to IsHide as the fade begins, so a fading toast no longer counts as a
    // previous one.
    state = State::IsShow;
    Tweens::Fade(*message, 0, timeToOut)
        .Delay(timeAutoHide)
        .Target(*this)
        .OnStart([this] { state = State::IsHide; })
        .OnComplete([this] { ObjectPool::Recycle(*this); });
}

void ToastPerfect::OnDisable() {
    state = State::IsHide;
}
