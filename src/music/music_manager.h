// The one music source, with the player's music switch and output latency, and the audio side of the song clock.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/single_instance.h"
#include "engine/tween/tween.h"

class Toggle;
class UISlider;

// The static operations do nothing without an instance.
class MusicManager : public Component, public SingleInstance<MusicManager> {
public:
    // True when the music is, or will be, audible.
    using Answer = std::function<void(bool)>;

    // The source on the same object, unless set.
    Ref<AudioSource> audioSourceReal;
    // The volume only ever rises while this exists and is on.
    Ref<Toggle> musicToggle;
    // What it shows, its ScaleValue, is in milliseconds.
    Ref<UISlider> latencySlider;
    float maxVolume = 0.75f;
    // Seconds, for when no latency is stored.
    float latencyAndroid = 0.075f;
    float latencyIOS = 0.1f;

    static AudioSource* AudioSourceReal();
    static AudioClipPtr Clip();
    static bool IsPlaying();
    static float AudioTime();
    static float MaxVolume();
    static bool IsOn();

    // Seconds from the mixer to the player's ear.
    static float Latency();
    static void SetLatency(float seconds);
    static float LatencyExtend() { return 0; }
    // When the last start sounds, on the audio clock, had it not been paused.
    static double TrackStartTime();

    // Fades the present clip out and changes it; `autoPlay` then loops the new one. Always answers, and only once:
    // false when a later call has overtaken it.
    static void Init(Answer actionOnDone, AudioClipPtr clip, bool autoPlay, float fadeTime = 0.25f);

    // Starts half a second from now, and answers once the latency has passed as well; a pause puts both off. Answers
    // false without a clip, or when stopped meanwhile. A later Play drops the answer.
    static void Play(Answer actionOnDone, float time, bool loop, float fadeTime, float audioSourceRealDelay = 0);
    static void Play(float time, bool loop, float fadeTime = 0.5f);
    // For a song clock that is already running: the music is at `position` in this very frame. Below zero, it begins
    // that much later.
    static void PlayInStep(double position, float fadeTime);

    // With `pitch` the song slows as it fades. When a Play cuts the fade short, `onCancelled` runs in place of
    // `actionOnDone`.
    static void Stop(Action actionOnDone, bool pitch, float fadeTime, Action onCancelled = {});
    static void Pause();
    static void UnPause(float fadeTime);

    static void FadeIn(Action actionOnDone, float volume, float fadeTime);
    static void FadeOut(Action actionOnDone, float fadeTime);
    static void SetPitch(float pitch, float timeAnim, Action actionOnDone = {},
                         std::function<void(float)> onUpdate = {});

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Start {
        double position = 0;
        double secondsAhead = 0;
        bool loop = false;
        float fadeTime = 0;
        bool waitsForLatency = true;
        Answer actionOnDone;
        Action onOvertaken;
    };

    struct Stopping {
        Action actionOnDone;
        Action onCancelled;
    };

    struct ClipChange {
        AudioClipPtr clip;
        bool autoPlay = false;
        Answer actionOnDone;
    };

    void BindMusicToggle();
    void ShowStoredSwitch();
    void BindLatencySlider();
    void LoadStoredLatency();
    bool IsSwitchedOn() const;

    void Schedule(Start start);
    Task WaitLatency();
    void AnswerStart(bool isAudible);

    void FadeAndStop(Stopping stopping, bool pitch, float fadeTime);
    void FinishStop();
    void FinishClipChange();
    void ClipIsSet(Answer actionOnDone, bool autoPlay);

    void CancelTweens();
    Tween FadeTo(float volume, float fadeTime);

    Start awaitedStart;
    TaskHandle latencyWait;
    std::vector<Stopping> stops;
    std::optional<ClipChange> clipChange;
    Tween volumeTween;
};
