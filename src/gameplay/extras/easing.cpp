/*
 * Computes easing curves from a few ease-in formulas, from which the ease-out and in-out forms are
 * derived by mirroring and halving. The public functions check the type first, and handle Step
 * apart from the other types as a jump from 0 to 1 at one half.
 */
#include "gameplay/extras/easing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/console.h"
#include "engine/geometry.h"

namespace Easing {
namespace {

bool IsKnown(EasingType type, const std::string& curve) {
    // The range test relies on Step being the first enumerator and Quintic the last.
    if (type >= EasingType::Step && type <= EasingType::Quintic) return true;
    Console::Log(curve + " '" + std::to_string(static_cast<int>(type)) + "' NotImplementedException");
    return false;
}

float In(float step, EasingType type) {
    if (type == EasingType::Linear) return step;
    if (type == EasingType::Sine) return std::sin((step - 1) * pi / 2) + 1;
    // The power follows from the order of the enumerators: Quadratic gives 2, Cubic 3, Quartic 4
    // and Quintic 5.
    const int power = 2 + static_cast<int>(type) - static_cast<int>(EasingType::Quadratic);
    return std::pow(step, static_cast<float>(power));
}

float Out(float step, EasingType type) {
    // The in curve turned about its centre: a quadratic step of 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - In(1 - step, type);
}

float Threshold(float step) {
    return step < 0.5f ? 0 : 1;
}

}  // namespace

float EaseIn(float step, EasingType type) {
    if (!IsKnown(type, "EaseIn")) return 0;
    return type == EasingType::Step ? Threshold(step) : In(step, type);
}

float EaseOut(float step, EasingType type) {
    if (!IsKnown(type, "EaseOut")) return 0;
    return type == EasingType::Step ? Threshold(step) : Out(step, type);
}

float EaseInOut(float step, EasingType type) {
    if (!IsKnown(type, "EaseInOut")) return 0;
    if (type == EasingType::Step) return Threshold(step);
    // Each half runs its curve at double speed and half height, so the two meet at 0.5.
    return step < 0.5f ? In(2 * step, type) / 2 : (1 + Out(2 * step - 1, type)) / 2;
}

float EaseInOut(float linearStep, EasingType easeInType, EasingType easeOutType) {
    return EaseInOut(linearStep, linearStep < 0.5f ? easeInType : easeOutType);
}

float GetEasedStep(float step, EasingMode easingMode, EasingType easingType) {
    switch (easingMode) {
        case EasingMode::IN: return EaseIn(step, easingType);
        case EasingMode::OUT: return EaseOut(step, easingType);
        case EasingMode::INOUT: return EaseInOut(step, easingType);
        default: return step;
    }
}

float Ease(float linearStep, float acceleration, EasingType type) {
    if (acceleration == 0) return linearStep;
    const float curve = acceleration > 0 ? EaseIn(linearStep, type) : EaseOut(linearStep, type);
    // With acceleration 0.5, a quadratic step of 0.5 lands midway between 0.5 and 0.25, at 0.375.
    // Strengths beyond 1 count as 1.
    return Lerp(linearStep, curve, std::min(std::abs(acceleration), 1.0f));
}

}  // namespace Easing
