/*
 * Runs a clock that OnUpdate advances each frame, and a task that starts the music against it: the
 * sign of the slider's value decides whether the music waits for the clock or begins at once.
 */
#include "music/latency_helper.h"

#include "engine/controls/slider.h"
#include "engine/frame_time.h"
#include "engine/scene/scene_object.h"

void LatencyHelper::OnCreate() {
    if (!musicAudioSource) musicAudioSource = Object().Get<AudioSource>();
    if (!latencySlider) latencySlider = Object().Get<Slider>();
}

void LatencyHelper::OnUpdate() {
    elapsedTime += Time::Delta();
}

Task LatencyHelper::StartGameAfterMusic() {
    elapsedTime = 0;
    const float offset = latencySlider->Value();
    isStart = offset < 0;
    // At -0.2 the music starts in the first frame where the clock has reached 0.2 seconds.
    if (isStart) {
        while (elapsedTime + offset < 0) co_await NextFrame;
        StartMusic();
        co_return;
    }

    StartMusic();
    while (musicAudioSource->IsPlaying() && musicAudioSource->Time() < elapsedTime + offset) co_await NextFrame;
    isStart = musicAudioSource->IsPlaying();
}

void LatencyHelper::StartMusic() {
    musicAudioSource->SetPitch(1);
    musicAudioSource->Play();
}
