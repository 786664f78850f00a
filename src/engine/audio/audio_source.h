// Plays one clip. Every call takes effect at Audio::DspTime(), whatever the sound card has buffered by then.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/playback.h"
#include "engine/audio/spectrum.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return clip; }
    // Stops what was playing.
    void SetClip(AudioClipPtr newClip);

    float Volume() const { return playback.volume; }
    void SetVolume(float volume);
    float Pitch() const { return playback.pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return playback.loop; }
    void SetLoop(bool loop);

    // Seconds into the clip. Set while stopped, it is where the next start begins.
    float Time() const { return static_cast<float>(Position()); }
    void SetTime(double seconds);

    void Play() { PlayScheduled(Audio::DspTime()); }
    void PlayScheduled(double dspTime);
    // For short sounds, whose attack matters more than their timing. Pause and Stop do not touch it.
    void PlayOneShot(const AudioClipPtr& sound) const { Audio::PlayOneShot(sound, Volume()); }
    // A start that is still to come is put off by the length of the pause.
    void Pause();
    void UnPause();
    // Also rewinds.
    void Stop();

    // True from the moment a start is scheduled.
    bool IsPlaying() const { return state == State::Playing && !HasEnded(); }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    // Of the last start, without the pauses; negative while it is still to come.
    double SecondsSinceStart() const { return Now() - startTime; }

    // Amplitudes from 0 Hz to half the clip's sample rate, at the present volume; zeros while nothing sounds.
    void GetSpectrumData(std::span<float> amplitudes, int channel, FFTWindow window);

protected:
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const { return state == State::Playing ? Audio::DspTime() : heldAt; }
    double Position() const;
    // What the spectrum measures around a frame of the clip.
    std::span<const PcmFrame> FramesAround(std::int64_t centre);
    bool HasEnded() const;
    void MoveAnchorToNow();
    void StartVoice();
    void UpdateVoice();
    void StopVoice();

    AudioClipPtr clip;
    Playback playback;
    State state = State::Stopped;
    double startTime = 0;
    double heldAt = 0;
    std::uint64_t voice = 0;

    std::unique_ptr<Spectrum> spectrum;
    std::vector<PcmFrame> spectrumFrames;
    std::span<const float> measured;
    std::pair<std::int64_t, int> measuredPlace;  // frame and channel
};
