// Easing curves over steps from 0 to 1, for the difficulty table.
#pragma once

enum class EasingMode { IN, OUT, INOUT, NONE };
enum class EasingType { Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic };

// An unknown type is reported, and gives 0.
namespace Easing {

float EaseIn(float step, EasingType type);
float EaseOut(float step, EasingType type);
float EaseInOut(float step, EasingType type);
float EaseInOut(float linearStep, EasingType easeInType, EasingType easeOutType);

float GetEasedStep(float step, EasingMode easingMode, EasingType easingType);
// Part of the way towards the in curve, or for a negative acceleration the out curve.
float Ease(float linearStep, float acceleration, EasingType type);

}  // namespace Easing
