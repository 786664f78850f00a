/*
 * Plays a clip through the mixer's voices. The playback ties a place in the clip to a time on the
 * audio clock, and the position is worked out from that pair when asked for, not counted up. A new
 * pitch or loop moves the pair to now and alters the sounding voice; a new time, start or resume
 * takes a fresh voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

namespace {

constexpr float highestPitch = 3;

// Also keeps what is not a number away from the mixer.
template <class Number>
Number Within(Number value, Number highest) {
    // NaN fails the comparison and becomes 0, as a negative does; a pitch of 5 becomes 3.
    return value > 0 ? std::min(value, highest) : 0;
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr newClip) {
    Stop();
    clip = std::move(newClip);
    // The same place in the new clip would otherwise match measuredPlace and show the old clip's
    // levels.
    measured = {};
}

void AudioSource::SetVolume(float volume) {
    playback.volume = Within(volume, 1.0f);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    MoveAnchorToNow();
    playback.pitch = Within(pitch, highestPitch);
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    MoveAnchorToNow();
    playback.loop = loop;
    UpdateVoice();
}

void AudioSource::SetTime(double seconds) {
    // If the sound has run out, this stops the source, and the new time only waits for the next
    // start.
    MoveAnchorToNow();
    playback.startPosition = Within(seconds, longestAudioMinutes * 60.0);
    if (state == State::Playing) StartVoice();
}

void AudioSource::PlayScheduled(double dspTime) {
    // Outside Stopped the clip is never null, thanks to this check and the Stop in SetClip;
    // Position and HasEnded rely on it.
    if (!clip) return;
    MoveAnchorToNow();
    state = State::Playing;
    startTime = playback.startTime = dspTime;
    StartVoice();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Read before the state changes, since Now() answers heldAt once the source is not Playing.
    heldAt = Now();
    state = State::Paused;
    StopVoice();
}

void AudioSource::UnPause() {
    if (!IsPaused()) return;
    const double pausedFor = Audio::DspTime() - heldAt;
    // Started at 10, paused at 12 and resumed at 15, the sound counts as started at 13, still 2 s
    // in.
    startTime += pausedFor;
    playback.startTime += pausedFor;
    state = State::Playing;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    heldAt = Now();
    state = State::Stopped;
    playback.startPosition = 0;
}

void AudioSource::GetSpectrumData(std::span<float> amplitudes, int channel, FFTWindow window) {
    std::ranges::fill(amplitudes, 0.0f);
    if (amplitudes.size() < 2 || !IsPlaying() || SecondsSinceStart() < 0) return;

    if (!spectrum || !spectrum->Fits(amplitudes.size(), window)) {
        spectrum = std::make_unique<Spectrum>(amplitudes.size(), window);
        measured = {};
    }
    // A frame that asks twice pays once.
    const std::pair<std::int64_t, int> place(std::llround(Position() * clip->Frequency()), channel);
    if (measured.empty() || place != measuredPlace) measured = spectrum->Measure(FramesAround(place.first), channel);
    measuredPlace = place;
    // Volume is applied to the copy, so changing it needs no new measurement.
    std::ranges::transform(measured, amplitudes.begin(), [volume = Volume()](float level) { return level * volume; });
}

std::span<const PcmFrame> AudioSource::FramesAround(std::int64_t centre) {
    spectrumFrames.resize(spectrum->FrameCount());
    const std::int64_t first = centre - std::ssize(spectrumFrames) / 2;
    const ClipSound* sound = clip->Sound();
    Mixer* mixer = Audio::Output();
    if (sound && !sound->IsStreamed()) {
        for (std::size_t i = 0; i < spectrumFrames.size(); ++i) {
            spectrumFrames[i] = sound->Whole().At(first + static_cast<std::int64_t>(i));
        }
    } else if (const auto stream = mixer ? mixer->StreamOf(voice) : nullptr) {
        stream->Copy(first, spectrumFrames);
    } else {
        std::ranges::fill(spectrumFrames, PcmFrame{});
    }
    return spectrumFrames;
}

double AudioSource::Position() const {
    if (state == State::Stopped) return playback.startPosition;
    const double position = playback.PositionAt(Now());
    const double length = clip->Seconds();
    // Leaves before fmod could divide by zero. For a 10 s clip, position 23 gives 3 when looping
    // and 10 otherwise.
    if (length == 0) return clip->IsLoading() ? position : 0;
    return playback.loop ? std::fmod(position, length) : std::min(position, length);
}

bool AudioSource::HasEnded() const {
    // The state stays Playing when a sound runs out; this test tells. A loading clip has length 0
    // and would seem over at once.
    return !playback.loop && !clip->IsLoading() && playback.PositionAt(Now()) >= clip->Seconds();
}

// What has been played so far must not be counted again with a new pitch or loop.
void AudioSource::MoveAnchorToNow() {
    if (state == State::Stopped) return;
    if (HasEnded()) return Stop();
    playback.startPosition = Position();
    // The later time wins, so a start still to come keeps its schedule.
    playback.startTime = std::max(playback.startTime, Now());
}

// Each stretch gets a voice of its own, so the old one fades out while the new one fades in.
void AudioSource::StartVoice() {
    StopVoice();
    if (Mixer* mixer = Audio::Output()) voice = mixer->Start(clip, playback, Voice::Timing::Exact);
}

void AudioSource::UpdateVoice() {
    // Voice 0 matches nothing in the mixer, so setters may call this while stopped or paused.
    if (Mixer* mixer = Audio::Output()) mixer->Change(voice, playback);
}

void AudioSource::StopVoice() {
    if (voice == 0) return;
    if (Mixer* mixer = Audio::Output()) mixer->StopAt(voice, Audio::DspTime());
    voice = 0;
}
