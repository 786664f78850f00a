/*
 * Keeps the mixer and the frame's time in one shared state. Until Attach has set the mixer, Output
 * is null and PlayOneShot drops its sound.
 */
#include "engine/audio/audio.h"

#include "base/shared_state.h"
#include "engine/audio/mixer.h"

namespace {

struct AudioState {
    Mixer* mixer = nullptr;
    double time = 0;

    // The host's mixer may go on to serve another start of the game.
    ~AudioState() {
        if (mixer) mixer->ReleaseAll();
    }
};

}  // namespace

double Audio::DspTime() {
    return Shared<AudioState>().time;
}

void Audio::PlayOneShot(const AudioClipPtr& clip, float volume) {
    if (clip && Output()) Output()->Start(clip, {.startTime = DspTime(), .volume = volume}, Voice::Timing::Whole);
}

void Audio::Attach(Mixer& mixer, double time) {
    Shared<AudioState>().mixer = &mixer;
    BeginFrame(time);
}

void Audio::BeginFrame(double time) {
    Shared<AudioState>().time = time;
    if (!Output()) return;
    // Ended voices go first, so that FollowStreams does not follow or feed their streams.
    Output()->ReleaseEnded(time);
    Output()->FollowStreams(time);
}

Mixer* Audio::Output() {
    return Shared<AudioState>().mixer;
}
