// Advances the running tweens once a frame, in the order in which they were made.
#pragma once

#include <string>

#include "engine/tween/tween.h"

struct TweenState {
    // Its end is the tween's end.
    Ref<const Tracked> owner;
    // Serves only to find the tween; its loss ends nothing.
    Ref<const Tracked> target;
    float seconds = 0;
    std::function<void(float)> apply;

    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::string id;
    bool isUnscaled = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    // Includes the delay, which the player subtracts.
    double elapsed = 0;
    bool isStarted = false;
    // Set on completion and failure too, not just by Kill.
    bool isKilled = false;

    bool HasEnded() const { return isKilled || !owner; }
};

// Reached with Shared<TweenPlayer>().
class TweenPlayer {
public:
    Tween Add(TweenState tween);
    void Advance();
    void Complete(const Tracked& target, bool withCallbacks);
    void Clear() { tweens.clear(); }

    template <class Condition>
    void KillIf(Condition condition) {
        // Or-ing keeps a tween that has already ended from coming back to life.
        for (const auto& tween : tweens) tween->isKilled |= condition(*tween);
    }

private:
    // The handles are weak, so erasing a state here frees it.
    std::vector<std::shared_ptr<TweenState>> tweens;
};
