/*
 * Builds tween states and hands them to the shared TweenPlayer, which calls their functions frame
 * by frame. Movements go through Run, mostly by way of To, which reads the start value at the
 * first call. The handle that comes back only points weakly at the state, and its setters write
 * straight into it, so they take effect from the player's next step.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "base/shared_state.h"
#include "engine/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_player.h"

// An empty handle, or one whose tween the player has erased, locks to null: the change is dropped
// and the chain goes on.
template <class Change>
Tween& Tween::Set(Change change) {
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    return Set([&](TweenState& tween) { tween.delay = seconds; });
}

Tween& Tween::With(Ease ease) {
    return Set([&](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::Id(std::string_view id) {
    return Set([&](TweenState& tween) { tween.id = id; });
}

// Changes only what Kill and Complete look for. The owner stays, and the tween still ends with it.
Tween& Tween::Target(const Tracked& target) {
    return Set([&](TweenState& tween) { tween.target = target; });
}

Tween& Tween::Unscaled() {
    return Set([](TweenState& tween) { tween.isUnscaled = true; });
}

Tween& Tween::OnStart(Action action) {
    return Set([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween& Tween::OnUpdate(Action action) {
    return Set([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween& Tween::OnComplete(Action action) {
    return Set([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

// True during the delay as well, and false as soon as the tween is marked as ended, even before
// the player erases it.
bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && !tween->HasEnded();
}

// Only marks the tween, so a callback may do it while the player walks its list. The value stays
// where it is and OnComplete is not called.
void Tween::Kill() {
    Set([](TweenState& tween) { tween.isKilled = true; });
}

namespace Tweens {
namespace {

// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> Swings(const Shake& shake) {
    // Ten swings a second over one second give 10 stretches between 11 points: rest, 9 offsets,
    // rest. The minimum of 2 leaves one offset between the rests of a very short shake.
    const int count = std::max(2, static_cast<int>(shake.vibrato * shake.seconds));
    std::vector<Vec2> swings{Vec2(0)};
    float angle = Random::Float(0, 360);
    for (int i = 0; i < count - 1; ++i) {
        // With a count of 10 the first offset has full strength and the ninth 1 - 8 / 10 = 0.2 of
        // it.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i) / count : 1;
        swings.push_back(DirectionAt(angle) * shake.strength * fade);
        angle += 180 + Random::Float(-shake.randomness, shake.randomness);
    }
    swings.emplace_back(0);
    return swings;
}

// Hands on only the difference from the offset already applied, so other movements of the object
// survive. The last point is zero, which takes the whole shake back; a kill midway leaves the
// current offset in place.
Tween RunShake(SceneObject& object, const Shake& shake, std::function<void(Vec2)> moveBy) {
    auto apply = [swings = Swings(shake), moveBy = std::move(moveBy), applied = Vec2(0)](float share) mutable {
        const float place = share * static_cast<float>(swings.size() - 1);
        // At share 1 the place is the last point, which has no next one. With 11 points, place 10
        // is held to pair 9 with a remainder of 1, which gives point 10 exactly.
        const auto from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
        const Vec2 offset = Lerp(swings[from], swings[from + 1], Eased(Ease::InOutSine, place - from));
        moveBy(offset - applied);
        applied = offset;
    };
    // Each swing is eased by itself. The default OutQuad over the whole would crowd the swings
    // into the beginning.
    return Run(object, shake.seconds, std::move(apply)).With(Ease::Linear);
}

// Reads the position afresh at each step and replaces one component, so tweens of both axes can
// run together.
Tween MoveAlongAxis(SceneObject& object, int axis, float to, float seconds) {
    const auto get = [&object, axis] { return object.AnchoredPosition()[axis]; };
    const auto set = [&object, axis](float value) {
        Vec2 position = object.AnchoredPosition();
        position[axis] = value;
        object.SetAnchoredPosition(position);
    };
    return To(object, get, set, to, seconds);
}

}  // namespace

// Makes one object both the owner, whose end ends the tween, and the target.
Tween Run(const Tracked& target, float seconds, std::function<void(float)> apply) {
    return Shared<TweenPlayer>().Add(
        {.owner = target, .target = target, .seconds = seconds, .apply = std::move(apply)});
}

// The start is fixed here instead of being read later. Nothing is set while a delay runs.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, seconds);
}

// Has nothing to apply: the player just calls the action once the time is up. It can still be
// ended by its handle or an id.
Tween After(const Tracked& owner, float seconds, Action action) {
    return Shared<TweenPlayer>().Add({.owner = owner, .seconds = seconds, .onComplete = std::move(action)});
}

// The lambdas hold a plain reference to the object. That works because the object is also the
// owner, without which the player makes no more calls.
Tween Move(SceneObject& object, Vec3 position, float seconds) {
    const auto get = [&object] { return object.Position(); };
    const auto set = [&object](Vec3 value) { object.SetPosition(value); };
    return To(object, get, set, position, seconds);
}

Tween MoveAnchored(SceneObject& object, Vec2 position, float seconds) {
    const auto get = [&object] { return object.AnchoredPosition(); };
    const auto set = [&object](Vec2 value) { object.SetAnchoredPosition(value); };
    return To(object, get, set, position, seconds);
}

Tween MoveAnchoredX(SceneObject& object, float x, float seconds) {
    return MoveAlongAxis(object, 0, x, seconds);
}

Tween MoveAnchoredY(SceneObject& object, float y, float seconds) {
    return MoveAlongAxis(object, 1, y, seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    const auto get = [&object] { return object.LocalScale(); };
    const auto set = [&object](Vec3 value) { object.SetLocalScale(value); };
    return To(object, get, set, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween ShakePosition(SceneObject& object, Shake shake) {
    return RunShake(object, shake, [&object](Vec2 by) { object.SetAnchoredPosition(object.AnchoredPosition() + by); });
}

// The strength counts in scale here: 1 on an object of scale 1 can take a side anywhere from 0 to
// 2. Depth stays as it is.
Tween ShakeScale(SceneObject& object, Shake shake) {
    return RunShake(object, shake, [&object](Vec2 by) { object.SetLocalScale(object.LocalScale() + Vec3(by, 0)); });
}

void Kill(const Tracked& target) {
    Shared<TweenPlayer>().KillIf([&target](const TweenState& tween) { return tween.target == &target; });
}

// Ends all tweens that bear the id. Those never given one have an empty id, and an empty argument
// matches them.
void Kill(std::string_view id) {
    Shared<TweenPlayer>().KillIf([id](const TweenState& tween) { return tween.id == id; });
}

void Complete(const Tracked& target, bool withCallbacks) {
    Shared<TweenPlayer>().Complete(target, withCallbacks);
}

}  // namespace Tweens
