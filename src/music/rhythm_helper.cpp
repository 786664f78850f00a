#include "music/rhythm_helper.h"

#include <algorithm>

#include "engine/frame_time.h"

namespace {

// The spectrum reads 1 for a full-scale sine, and no single frequency of a mixed song comes near that. With this gain
// the packaged songs pulse once or twice a second; without it they never reach the floor of the threshold.
constexpr float spectrumGain = 4;

constexpr float beatShareOfPeak = 0.75f;
constexpr float peakDecay = 0.05f;
constexpr float quietOpeningSeconds = 1;

struct BeatListeners {
    Event<float> onRhythm;
};

}  // namespace

Event<float>& RhythmHelper::OnRhythmHandle() {
    return Shared<BeatListeners>().onRhythm;
}

void RhythmHelper::OnCreate() {
    BecomeInstance();
    spectrumLeftData.resize(channelValue);
}

void RhythmHelper::OnUpdate() {
    if (forceUpdate || analysis == AnalysisIn::Update) Analyse();
}

void RhythmHelper::OnAfterUpdate() {
    if (analysis == AnalysisIn::AfterUpdate) Analyse();
}

void RhythmHelper::Analyse() {
    if (remainingTime <= 0) ListenForBeat();

    if (rhythmSurpassed) {
        remainingTime = maxInterval;
        rhythmSurpassed = false;
    } else {
        maxValue = std::max(maxValue - peakDecay * maxInterval, minValue);
        remainingTime -= Time::Delta();
    }
}

void RhythmHelper::ListenForBeat() {
    lastValue = MeasureStrength();
    maxValue = std::max(maxValue, lastValue);
    rhythmSurpassed = lastValue > beatShareOfPeak * maxValue;
    if (rhythmSurpassed && audioSource && audioSource->Time() > quietOpeningSeconds) {
        rhythmEvent.Raise();
        OnRhythmHandle().Raise(lastValue);
    }
}

float RhythmHelper::MeasureStrength() {
    if (!audioSource || !audioSource->Clip() || audioSource->Volume() <= 0) return minValue;

    audioSource->GetSpectrumData(spectrumLeftData, 0, method);
    float peak = 0;
    for (int i = 0; i < spectrumQuantity / 2; ++i) peak = std::max(peak, spectrumLeftData.at(i * musicDataScale));
    return peak * spectrumGain * sensibility;
}
