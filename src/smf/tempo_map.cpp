#include "smf/tempo_map.h"

#include <algorithm>

#include "smf/channel_events.h"

namespace Smf {

using namespace Events;

namespace {

constexpr int microsPerSecond = 1'000'000;
constexpr int secondsPerMinute = 60;

template <class Real>
Real BeatsPerMinute(std::uint32_t microsPerQn) {
    return secondsPerMinute / (static_cast<Real>(microsPerQn) / microsPerSecond);
}

std::uint8_t NoteValue(std::uint8_t exponent) {
    return exponent < 8 ? 1 << exponent : 0;
}

}  // namespace

float TicksToSeconds(float ticks, float bpm, float ticksPerQn, int /*grid*/) {
    return (secondsPerMinute / bpm) * (ticks / ticksPerQn);
}

TempoMap::TempoMap(const MidiTrack& tempoTrack, std::uint16_t ticksPerQn) : ticksPerQn(ticksPerQn) {
    for (const auto& message : tempoTrack.messages) {
        endTick += message->deltaTime;
        endSeconds += SecondsAtLastTempo(message->deltaTime);
        if (const auto* tempo = message->As<TempoEvent>()) {
            lastMicrosPerQn = tempo->microsPerQn;
            ChangeAtEnd().tempo = tempo;
        } else if (const auto* signature = message->As<TimeSignature>()) {
            ChangeAtEnd().signature = signature;
        }
    }
}

std::vector<TimeSigTempoEvent> TempoMap::Entries() const {
    std::vector<TimeSigTempoEvent> entries;
    TimeSigTempoEvent entry{.bpm = BeatsPerMinute<double>(defaultMicrosPerQn)};
    for (const auto& [tick, change] : changesByTick) {
        entry.time = change.seconds;
        entry.tick = tick;
        entry.newTempo = change.tempo != nullptr;
        entry.newTimeSig = change.signature != nullptr;
        if (change.tempo) entry.bpm = BeatsPerMinute<double>(change.tempo->microsPerQn);
        if (change.signature) {
            entry.numerator = change.signature->numerator;
            entry.denominator = NoteValue(change.signature->denominator);
        }
        // The map begins with the first time signature.
        if (change.signature || !entries.empty()) entries.push_back(entry);
    }
    return entries;
}

double TempoMap::TimeNotes(MidiTrack& noteTrack) const {
    noteTrack.bpm = BeatsPerMinute<float>(lastMicrosPerQn);
    std::map<std::pair<int, int>, std::vector<NoteOnEvent*>> openByChannelAndKey;
    std::int64_t tick = 0;
    for (const auto& message : noteTrack.messages) {
        tick += message->deltaTime;
        const float seconds = TicksToSeconds(static_cast<float>(tick), noteTrack.bpm, ticksPerQn);
        if (auto* on = message->As<NoteOnEvent>()) {
            on->atTime = seconds;
            openByChannelAndKey[{on->channel, on->key}].push_back(on);
        } else if (auto* off = message->As<NoteOffEvent>()) {
            off->atTime = seconds;
            auto& open = openByChannelAndKey[{off->channel, off->key}];
            for (NoteOnEvent* note : open) note->duration = off->atTime - note->atTime;
            open.clear();
        }
    }
    return endSeconds + SecondsAtLastTempo(std::max<std::int64_t>(tick - endTick, 0));
}

TempoMap::Change& TempoMap::ChangeAtEnd() {
    return changesByTick.try_emplace(endTick, Change{endSeconds}).first->second;
}

double TempoMap::SecondsAtLastTempo(std::int64_t ticks) const {
    return (static_cast<double>(lastMicrosPerQn) / microsPerSecond) * (static_cast<double>(ticks) / ticksPerQn);
}

}  // namespace Smf
