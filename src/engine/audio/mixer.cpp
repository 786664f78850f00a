#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/console.h"
#include "engine/audio/audio_clip.h"

namespace {

constexpr float muteStep = 1 / (0.05 * Mixer::sampleRate);

// The card may be this far behind the clock, and a stopped voice still has to fade out.
constexpr double lingerSeconds = 0.3;

// Leaves ordinary levels alone and bends the rest toward full scale, where clipping would crackle.
float SoftLimit(float sample) {
    constexpr float knee = 0.8f;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

std::int64_t Mixer::Mix(std::span<StereoSample> output, double monotonic) {
    std::ranges::fill(output, StereoSample{});
    const std::scoped_lock lock(mutex);
    const std::int64_t firstFrame = clock.TakeFrames(std::ssize(output), monotonic);
    if (isMuted && masterGain == 0) return firstFrame;

    for (Slot& slot : slots) {
        if (slot.voice.IsInUse()) slot.voice.AddTo(output, firstFrame);
    }
    for (StereoSample& sample : output) {
        masterGain = std::clamp(masterGain + (isMuted ? -muteStep : muteStep), 0.0f, 1.0f);
        sample = {SoftLimit(sample.left) * masterGain, SoftLimit(sample.right) * masterGain};
    }
    return firstFrame;
}

void Mixer::Skip(std::int64_t frameCount, double monotonic) {
    const std::scoped_lock lock(mutex);
    clock.TakeFrames(frameCount, monotonic);
}

double Mixer::Now(double monotonic) {
    const std::scoped_lock lock(mutex);
    return clock.Read(monotonic);
}

void Mixer::SetOutputDelay(double seconds) {
    const std::scoped_lock lock(mutex);
    clock.SetOutputDelay(seconds);
}

Mixer::VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, const Playback& playback, Voice::Timing timing) {
    // With every slot taken, the voice that is nearest its end gives way.
    const auto endTime = [](const Slot& slot) { return slot.voice.IsInUse() ? slot.voice.EndTime() : -HUGE_VAL; };
    Slot& slot = *std::ranges::min_element(slots, {}, endTime);
    ReportMisses(slot);
    Release(slot);

    {
        const std::scoped_lock lock(mutex);
        slot = {++lastId, Voice(std::move(clip), playback, timing)};
    }
    // A resumed sound began long ago, and is to be read from where it is now.
    if (slot.voice.NeedsStream()) GiveStream(slot, std::max(playback.startTime, frameTime));
    return lastId;
}

void Mixer::Change(VoiceId id, const Playback& playback) {
    const std::scoped_lock lock(mutex);
    if (Voice* voice = Find(id)) voice->Change(playback);
}

void Mixer::StopAt(VoiceId id, double time) {
    const std::scoped_lock lock(mutex);
    if (Voice* voice = Find(id)) voice->StopAt(time);
}

void Mixer::ReleaseEnded(double time) {
    // Only this thread writes what is read here, so looking needs no lock.
    for (Slot& slot : slots) {
        if (!slot.voice.IsInUse() || slot.voice.EndTime() + lingerSeconds >= time) continue;
        ReportMisses(slot);
        Release(slot);
    }
}

void Mixer::FollowStreams(double time) {
    frameTime = time;
    bool needsFeeding = false;
    // As with ReleaseEnded, only this thread changes what is read here.
    for (Slot& slot : slots) {
        if (!slot.voice.IsInUse()) continue;
        if (slot.voice.NeedsStream()) GiveStream(slot, time);
        const auto& stream = slot.voice.Stream();
        if (!stream) continue;
        stream->Follow(slot.voice.FrameAt(time));
        needsFeeding = stream->NeedsFeeding() || needsFeeding;
        ReportFailure(slot);
    }
    if (needsFeeding) feeder.Wake();
    if (const auto failure = feeder.TakeFailure()) {
        Console::Warning("The music could not be decoded ahead for a moment: " + *failure);
    }
}

void Mixer::ReportFailure(Slot& slot) {
    const auto failure = slot.voice.Stream()->TakeFailure();
    if (!failure) return;
    Console::Warning(fmt::format("\"{}\" is silent from {:.1f} s on, as it could not be decoded: {}",
                                 slot.voice.Clip()->Name(), failure->second, failure->first));
}

void Mixer::ReportMisses(Slot& slot) {
    const auto& stream = slot.voice.Stream();
    if (!stream) return;
    ReportFailure(slot);
    if (const std::int64_t missedFrames = stream->MissedFrames(); missedFrames > 0) {
        Console::Warning(fmt::format("\"{}\" missed {} frames ({:.2f} s), silent as they were not decoded when due",
                                     slot.voice.Clip()->Name(), missedFrames,
                                     static_cast<double>(missedFrames) / slot.voice.Clip()->Frequency()));
    }
}

void Mixer::GiveStream(Slot& slot, double time) {
    const Voice& voice = slot.voice;
    auto stream =
        std::make_shared<SampleStream>(voice.Clip()->ShareSound(), voice.FrameAt(time), voice.Loops(), missed);
    feeder.Add(stream);
    const std::scoped_lock lock(mutex);
    slot.voice.SetStream(std::move(stream));
}

std::shared_ptr<const SampleStream> Mixer::StreamOf(VoiceId id) {
    const std::scoped_lock lock(mutex);
    const Voice* voice = Find(id);
    return voice ? voice->Stream() : nullptr;
}

void Mixer::ReleaseAll() {
    for (Slot& slot : slots) Release(slot);
}

void Mixer::SetMuted(bool muted) {
    const std::scoped_lock lock(mutex);
    isMuted = muted;
}

Voice* Mixer::Find(VoiceId id) {
    const auto slot = std::ranges::find(slots, id, &Slot::id);
    return id != 0 && slot != slots.end() ? &slot->voice : nullptr;
}

void Mixer::Release(Slot& slot) {
    // Declared before the lock, so that the card never waits while a whole song is being freed.
    Slot released;
    const std::scoped_lock lock(mutex);
    std::swap(slot, released);
}
