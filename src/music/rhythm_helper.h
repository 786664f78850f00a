// Finds beats in the spectrum of the playing music, for the menus to pulse on.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/single_instance.h"

class RhythmHelper : public Component, public SingleInstance<RhythmHelper> {
public:
    enum class AnalysisIn { None, Update, AfterUpdate };
    using RhythmEvent = Event<>;

    Ref<AudioSource> audioSource;
    AnalysisIn analysis = AnalysisIn::AfterUpdate;
    // Also analyses during the update, whatever `analysis` says.
    bool forceUpdate = true;
    FFTWindow method = FFTWindow::Blackman;
    int channelValue = 2048;
    // Half this many spectrum values are examined, `musicDataScale` apart.
    int spectrumQuantity = 128;
    int musicDataScale = 5;
    float sensibility = 5;
    float minValue = 1.5f;
    // The dead time after a beat, in seconds.
    float maxInterval = 0.05f;

    // Raised on every beat with its strength, after OnRhythm.
    static Event<float>& OnRhythmHandle();
    RhythmEvent& OnRhythm() { return rhythmEvent; }

    void ForceUpdate(bool force) { forceUpdate = force; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAfterUpdate() override;

private:
    void Analyse();
    void ListenForBeat();
    float MeasureStrength();

    float lastValue = 0;
    float maxValue = 0;
    float remainingTime = 0;
    bool rhythmSurpassed = false;
    RhythmEvent rhythmEvent;
    std::vector<float> spectrumLeftData;
};
