/*
 * Retires a trail in two stages: a fading kill detaches it and starts a timer, whose callback
 * kills it again at once, clearing it and recycling it.
 */
#include "gameplay/player/player_trail.h"

#include <utility>

#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/object_pool.h"

namespace {

constexpr float fadeSeconds = 5;

}  // namespace

void PlayerTrail::OnCreate() {
    if (!trail) trail = Object().Get<TrailRenderer>();
}

void PlayerTrail::OnDisable() {
    Tweens::Kill(*this);
}

void PlayerTrail::Kill(bool immediately) {
    // Recycling one that is already back in the pool would destroy it.
    if (!Object().IsActive()) return;
    // A second fading kill does nothing, but an immediate one passes, as the timer's own call must
    // with the flag already set.
    if (std::exchange(isKilled, true) && !immediately) return;

    if (immediately) {
        Clear();
        return ObjectPool::Recycle(*this);
    }
    Object().SetParent(nullptr, true);
    Tweens::After(*this, fadeSeconds, [this] { Kill(true); }).Target(*this);
}

void PlayerTrail::SetColor(std::array<Color, 2> col) {
    trail->gradient = Gradient::Between(col[0].WithAlpha(1), col[1].WithAlpha(0));
}

void PlayerTrail::Clear() {
    if (trail) trail->Clear();
}
