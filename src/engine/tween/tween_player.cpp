/*
 * Steps the tweens by the frame's time and calls their functions. An ended tween is only marked,
 * and Advance erases the marked ones after its walk, so callbacks may add and kill tweens
 * meanwhile.
 */
#include "engine/tween/tween_player.h"

#include <utility>

#include "engine/frame_time.h"

namespace {

// So that a tween of a whole number of frames does not take one more through rounding.
constexpr double tolerance = 1e-6;

void Finish(TweenState& tween, bool withCallbacks) {
    // Marked first, so that a callback which completes the same target does not finish this tween
    // again.
    tween.isKilled = true;
    Call(tween.apply, 1.0f);
    // The owner is asked for before each callback, since the call before may have destroyed it.
    if (withCallbacks && tween.owner) Call(tween.onUpdate);
    if (withCallbacks && tween.owner) Call(tween.onComplete);
}

void Step(TweenState& tween) {
    tween.elapsed += tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    const double played = tween.elapsed - tween.delay;
    // Without this, a tween of no length made while time stands still would complete at once.
    const bool standsStill = !tween.isUnscaled && Time::Scale() == 0 && Time::Delta() == 0;
    if (played < -tolerance || standsStill) return;

    if (!std::exchange(tween.isStarted, true)) Call(tween.onStart);
    if (tween.HasEnded()) return;
    // Catches a length of zero too, before the division below.
    if (played + tolerance >= tween.seconds) return Finish(tween, true);

    Call(tween.apply, Eased(tween.ease, Clamp01(static_cast<float>(played / tween.seconds))));
    if (!tween.HasEnded()) Call(tween.onUpdate);
}

}  // namespace

Tween TweenPlayer::Add(TweenState tween) {
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

// A tween that a callback makes begins with the next frame.
void TweenPlayer::Advance() {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Stays valid when a callback's new tween makes the vector grow, as the state itself does
        // not move.
        TweenState& tween = *tweens[i];
        if (tween.HasEnded()) continue;
        try {
            Step(tween);
        } catch (const std::exception& failure) {
            tween.isKilled = true;
            Console::ReportFailure("a tween", failure);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
}

// Also finishes tweens still in their delay, without calling onStart.
void TweenPlayer::Complete(const Tracked& target, bool withCallbacks) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.HasEnded() && tween.target == &target) Guarded("a tween", [&] { Finish(tween, withCallbacks); });
    }
}
