/*
 * Drives a single audio source through starts, fades, stops and clip changes that may overtake one
 * another. A start goes through Schedule, which cancels what is pending, silences the source and
 * books it on the audio clock; WaitLatency then polls until the sound should have reached the
 * player, and AnswerStart fades it in. Stops gather in a list, which FinishStop or Schedule
 * empties. Pending work is moved out of its member before its callbacks run, so a callback may
 * call straight back in.
 */
#include "music/music_manager.h"

#include <utility>

#include "engine/frame_time.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr std::string_view tweenId = "AudioSourceReal";

constexpr double startAheadSeconds = 0.5;
constexpr double latencyMarginSeconds = 0.012;
constexpr int startTimeOutSeconds = 5;
constexpr float clipChangeFadeSeconds = 0.25f;
constexpr float autoPlayFadeSeconds = 0.5f;

// Held in Shared and not in the component, so the latency and the start time can be read and set
// without an instance.
struct MusicState {
    float latency = 0;
    double trackStartTime = 0;
};

}  // namespace

void MusicManager::OnCreate() {
    BecomeInstance();
    if (!audioSourceReal) audioSourceReal = Object().GetOrAdd<AudioSource>();
}

AudioSource* MusicManager::AudioSourceReal() {
    return instance() ? instance()->audioSourceReal.Get() : nullptr;
}

AudioClipPtr MusicManager::Clip() {
    return AudioSourceReal() ? AudioSourceReal()->Clip() : nullptr;
}

bool MusicManager::IsPlaying() {
    return AudioSourceReal() && AudioSourceReal()->IsPlaying();
}

float MusicManager::AudioTime() {
    return AudioSourceReal() ? AudioSourceReal()->Time() : 0;
}

float MusicManager::MaxVolume() {
    return instance() ? instance()->maxVolume : 1;
}

float MusicManager::Latency() {
    return Shared<MusicState>().latency;
}

void MusicManager::SetLatency(float seconds) {
    Shared<MusicState>().latency = seconds;
}

double MusicManager::TrackStartTime() {
    return Shared<MusicState>().trackStartTime;
}

void MusicManager::Init(Answer actionOnDone, AudioClipPtr clip, bool autoPlay, float /*fadeTime*/) {
    MusicManager* self = instance();
    if (!self) return;
    if (!clip) return Call(actionOnDone, false);

    const auto overtaken = std::exchange(self->clipChange, std::nullopt);
    // With no clip yet the new one is put in directly; the names below then match and no fade is
    // needed. Clips are compared by name, so another clip of the same name leaves the present one
    // in place.
    if (!Clip()) self->audioSourceReal->SetClip(clip);
    if (Clip()->Name() == clip->Name()) {
        self->ClipIsSet(std::move(actionOnDone), autoPlay);
    } else {
        // Stored before the fade is asked for, because FadeAndStop answers within the call when
        // the source is silent or not playing, and FinishClipChange then needs to find it.
        self->clipChange = {std::move(clip), autoPlay, std::move(actionOnDone)};
        self->FadeAndStop({[self] { self->FinishClipChange(); }}, false, clipChangeFadeSeconds);
    }
    if (overtaken) Call(overtaken->actionOnDone, false);
}

void MusicManager::FinishClipChange() {
    auto change = std::exchange(clipChange, std::nullopt);
    // Two calls to Init during one fade leave two of these callbacks in the list: the first takes
    // the newest change, the second finds nothing.
    if (!change) return;
    audioSourceReal->SetClip(std::move(change->clip));
    ClipIsSet(std::move(change->actionOnDone), change->autoPlay);
}

void MusicManager::ClipIsSet(Answer actionOnDone, bool autoPlay) {
    if (!autoPlay) return Call(actionOnDone, true);
    // The answer is handed over twice, but only one copy can run: AnswerStart and Schedule each
    // take the whole Start out and call one of its two callbacks.
    Schedule({.secondsAhead = startAheadSeconds,
              .loop = true,
              .fadeTime = autoPlayFadeSeconds,
              .actionOnDone = actionOnDone,
              .onOvertaken = [actionOnDone] { Call(actionOnDone, false); }});
}

void MusicManager::Play(Answer actionOnDone, float time, bool loop, float fadeTime, float audioSourceRealDelay) {
    MusicManager* self = instance();
    if (!self) return;
    const Start start{time, startAheadSeconds, loop, fadeTime, true, std::move(actionOnDone)};
    if (audioSourceRealDelay <= 0) return self->Schedule(start);

    self->CancelTweens();
    // Carries the same id as the fades, so Schedule and CancelTweens also drop a start that is
    // still waiting here.
    Tweens::After(*self, audioSourceRealDelay, [self, start] { self->Schedule(start); }).Unscaled().Id(tweenId);
}

void MusicManager::Play(float time, bool loop, float fadeTime) {
    Play(nullptr, time, loop, fadeTime);
}

void MusicManager::PlayInStep(double position, float fadeTime) {
    if (!instance()) return;
    // A position of 12 starts at once, 12 seconds into the clip; -1.5 starts from 0, 1.5 seconds
    // from now.
    instance()->Schedule({.position = std::max(position, 0.0),
                          .secondsAhead = std::max(-position, 0.0),
                          .fadeTime = fadeTime,
                          .waitsForLatency = false});
}

void MusicManager::Schedule(Start start) {
    // Comes first, since a stop's fade left running would complete later and halt the source
    // started below.
    Tweens::Kill(tweenId);
    latencyWait.Stop();
    const Start overtaken = std::exchange(awaitedStart, std::move(start));
    const auto cancelledStops = std::exchange(stops, {});
    // Whoever asked for a new clip takes it to be the current one, so it is the one to start.
    const auto change = std::exchange(clipChange, std::nullopt);
    if (change) audioSourceReal->SetClip(change->clip);

    AudioSource& source = *audioSourceReal;
    source.Stop();
    // Stays silent until AnswerStart fades it in, after the latency or, without a wait, in this
    // same call.
    source.SetVolume(0);
    source.SetTime(awaitedStart.position);
    source.SetLoop(awaitedStart.loop);
    source.SetPitch(1);
    Shared<MusicState>().trackStartTime = Audio::DspTime() + awaitedStart.secondsAhead;
    source.PlayScheduled(TrackStartTime());
    if (awaitedStart.waitsForLatency) {
        latencyWait = StartTask(WaitLatency());
    } else {
        AnswerStart(true);
    }

    // Callbacks run last, from local copies, when the source and the members already describe the
    // new start; one of them may call Schedule again.
    Call(overtaken.onOvertaken);
    if (change) Call(change->actionOnDone, true);
    for (const Stopping& stop : cancelledStops) Call(stop.onCancelled);
}

// Looks once a frame. Paused frames skip the time-out as well, so a long pause does not fail the
// start, while a stop, even one still fading, answers false. With a latency of 0.1 it answers true
// once SecondsSinceStart passes 0.112.
Task MusicManager::WaitLatency() {
    for (double waited = 0;;) {
        co_await NextFrame;
        if (audioSourceReal->IsPaused()) continue;
        if (audioSourceReal->IsStopped() || !stops.empty()) co_return AnswerStart(false);
        if (audioSourceReal->SecondsSinceStart() > Latency() + latencyMarginSeconds) co_return AnswerStart(true);

        waited += Time::Delta();
        if (waited > startTimeOutSeconds) {
            Console::Log("Play Music -> wait latency failed!");
            co_return AnswerStart(false);
        }
    }
}

void MusicManager::AnswerStart(bool isAudible) {
    const Start start = std::exchange(awaitedStart, {});
    if (isAudible && IsSwitchedOn()) FadeTo(maxVolume, start.fadeTime);
    Call(start.actionOnDone, isAudible);
}

void MusicManager::Stop(Action actionOnDone, bool pitch, float fadeTime, Action onCancelled) {
    MusicManager* self = instance();
    if (!self) return;
    // A preview that is still waiting for its turn must not start after this stop.
    if (self->clipChange) self->clipChange->autoPlay = false;
    self->FadeAndStop({std::move(actionOnDone), std::move(onCancelled)}, pitch, fadeTime);
}

void MusicManager::FadeAndStop(Stopping stopping, bool pitch, float fadeTime) {
    AudioSource& source = *audioSourceReal;
    const bool isAtOnce = fadeTime <= 0 || source.Volume() == 0;
    // Nothing sounds and no earlier stop is pending, so the caller is answered without touching
    // the source.
    if (!isAtOnce && !source.IsPlaying() && stops.empty()) return Call(stopping.actionOnDone);

    Tweens::Kill(tweenId);
    // The kill above also removed the completion of an earlier fade; joining its callers in the
    // list lets the new fade, or FinishStop, answer them all together.
    stops.push_back(std::move(stopping));
    if (isAtOnce) return FinishStop();

    FadeTo(0, fadeTime)
        .OnUpdate([this, pitch] {
            // The pitch equals the volume, so at volume 0.3 the song runs at 0.3 of its speed.
            if (pitch) audioSourceReal->SetPitch(audioSourceReal->Volume());
        })
        .OnComplete([this] {
            // In this order the voice that is fading away stays silent.
            audioSourceReal->Stop();
            audioSourceReal->SetPitch(1);
            audioSourceReal->SetVolume(maxVolume);
            FinishStop();
        });
}

void MusicManager::FinishStop() {
    audioSourceReal->Stop();
    for (const Stopping& stop : std::exchange(stops, {})) Call(stop.actionOnDone);
}

void MusicManager::Pause() {
    if (AudioSourceReal()) AudioSourceReal()->Pause();
}

void MusicManager::UnPause(float fadeTime) {
    MusicManager* self = instance();
    if (!self) return;
    // During a stop the volume is left alone, so the fade towards silence is not turned round.
    // Otherwise it drops to 0 before the source resumes, and no loud moment precedes the fade.
    if (self->stops.empty()) {
        if (fadeTime > 0) self->audioSourceReal->SetVolume(0);
        if (self->IsSwitchedOn()) self->FadeTo(self->maxVolume, fadeTime);
    }
    self->audioSourceReal->UnPause();
}

void MusicManager::FadeIn(Action actionOnDone, float volume, float fadeTime) {
    MusicManager* self = instance();
    if (!self) return;
    self->CancelTweens();
    if (self->IsSwitchedOn()) self->FadeTo(volume, fadeTime).OnComplete(std::move(actionOnDone));
}

void MusicManager::FadeOut(Action actionOnDone, float fadeTime) {
    MusicManager* self = instance();
    if (!self) return;
    self->CancelTweens();
    self->FadeTo(0, fadeTime).OnComplete(std::move(actionOnDone));
}

void MusicManager::SetPitch(float pitch, float timeAnim, Action actionOnDone, std::function<void(float)> onUpdate) {
    MusicManager* self = instance();
    if (!self) return;
    AudioSource& source = *self->audioSourceReal;
    if (timeAnim <= 0) return source.SetPitch(pitch);

    self->CancelTweens();
    // The listener is given the volume, not the pitch, and only while the music is on.
    const auto step = [&source, onUpdate](float value) {
        source.SetPitch(value);
        if (IsOn()) Call(onUpdate, source.Volume());
    };
    Tweens::Value(source, source.Pitch(), pitch, timeAnim, step).Unscaled().Id(tweenId).OnComplete(actionOnDone);
}

// A stop whose fade is cut short still has to happen: someone is waiting for it.
void MusicManager::CancelTweens() {
    Tweens::Kill(tweenId);
    if (!stops.empty()) FinishStop();
}

Tween MusicManager::FadeTo(float volume, float fadeTime) {
    AudioSource& source = *audioSourceReal;
    // Two fades must not drive the volume at once, and UnPause gets here without cancelling
    // tweens. The new fade sets out from the present volume, so cutting one short makes no jump.
    volumeTween.Kill();
    volumeTween = Tweens::Value(source, source.Volume(), volume, fadeTime, [&source](float v) { source.SetVolume(v); });
    return volumeTween.Id(tweenId);
}
