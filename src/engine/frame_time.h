// Frame time, in seconds, measured on the host's one clock and never clamped.
#pragma once

#include <cstdint>

namespace Time {

// Scaled by the time scale.
float Delta();
// Evens out the jitter of Delta, and never strays from its sum by more than two milliseconds.
float SmoothDelta();
// The sum of Delta since the launch.
double Now();

float UnscaledDelta();
double UnscaledNow();

// What the host's clock read when this frame began.
double FrameClock();
std::int64_t Frame();

float Scale();
// Takes effect with the next frame.
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

constexpr double fixedStep = 0.02;

// For the runtime.
void Start(double clock);
void BeginFrame(double clock);

}  // namespace Time
