// Values that move over time. A tween ends with its target, and runs on while the target is merely inactive.
//
//     Tweens::Scale(card, 1.35f, 0.3f).With(Ease::OutCubic).Unscaled().OnComplete([this] { Open(); });
#pragma once

#include <optional>
#include <string_view>

#include "base/event.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/tween/ease.h"

class SceneObject;
struct TweenState;

// A handle for setting a tween up; it need not be kept.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween& Delay(float seconds);
    // OutQuad unless set.
    Tween& With(Ease ease);
    Tween& Id(std::string_view id);
    // What Kill and Complete know it by, when that is not its owner.
    Tween& Target(const Tracked& target);
    // Ignores the time scale.
    Tween& Unscaled();

    // When the delay is over.
    Tween& OnStart(Action action);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    bool IsActive() const;
    void Kill();

private:
    template <class Change>
    Tween& Set(Change change);

    std::weak_ptr<TweenState> state;
};

namespace Tweens {

// Hands the eased share, from 0 to 1, to `apply`.
Tween Run(const Tracked& target, float seconds, std::function<void(float)> apply);
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

// A delayed call. It ends with its owner but has no target, so Kill(owner) leaves it alone.
Tween After(const Tracked& owner, float seconds, Action action);

// These all start from the value that they find when their delay is over.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T to, float seconds) {
    return Run(target, seconds, [get, set, to, from = std::optional<T>()](float share) mutable {
        if (!from) from = get();
        set(share == 1 ? to : Lerp(*from, to, share));
    });
}

// `field` must be a member of `target`.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// For anything with a field `alpha` or `color`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, alpha, seconds);
    } else {
        return Field(target, target.color.a, alpha, seconds);
    }
}

template <class T>
Tween Tint(T& target, Color color, float seconds) {
    return Field(target, target.color, color, seconds);
}

Tween Move(SceneObject& object, Vec3 position, float seconds);
Tween MoveAnchored(SceneObject& object, Vec2 position, float seconds);
Tween MoveAnchoredX(SceneObject& object, float x, float seconds);
Tween MoveAnchoredY(SceneObject& object, float y, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

struct Shake {
    float seconds = 1;
    float strength = 1;
    // Swings a second.
    int vibrato = 10;
    // How many degrees a swing may stray from the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

// Both add to whatever else moves the object meanwhile, and leave nothing behind when they complete.
Tween ShakePosition(SceneObject& object, Shake shake);
Tween ShakeScale(SceneObject& object, Shake shake);

void Kill(const Tracked& target);
void Kill(std::string_view id);
// Jumps to the end values.
void Complete(const Tracked& target, bool withCallbacks);

}  // namespace Tweens
