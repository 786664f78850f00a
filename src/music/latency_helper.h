// Tries a latency out: starts the music and a clock, the slider's seconds apart.
#pragma once

#include "engine/audio/audio_source.h"

class Slider;

class LatencyHelper : public Component {
public:
    bool isStart = false;
    // Both are those on the same object, unless set.
    Ref<AudioSource> musicAudioSource;
    Ref<Slider> latencySlider;
    float elapsedTime = 0;

    Task StartGameAfterMusic();
    void StartGame() {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartMusic();
};
