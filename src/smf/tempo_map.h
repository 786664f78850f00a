// Turns ticks into seconds by the tempo and time-signature messages of a file's first track.
#pragma once

#include <map>

#include "smf/meta_events.h"
#include "smf/midi_track.h"

namespace Smf {

struct TimeSigTempoEvent {
    double time = 0;  // Seconds.
    double bpm = 0;
    bool newTimeSig = false;
    bool newTempo = false;
    std::uint8_t numerator = 0;
    std::uint8_t denominator = 0;  // As a note value: 4 is a quarter note.
    std::int64_t tick = 0;

    bool operator==(const TimeSigTempoEvent&) const = default;
};

// The grid has no effect.
float TicksToSeconds(float ticks, float bpm, float ticksPerQn, int grid = MidiTrack::grid);

class TempoMap {
public:
    static constexpr std::uint32_t defaultMicrosPerQn = 500'000;

    // Keeps pointers into the track.
    TempoMap(const MidiTrack& tempoTrack, std::uint16_t ticksPerQn);

    std::vector<TimeSigTempoEvent> Entries() const;

    // Gives the notes their times and durations, and returns the song's length in seconds. Every note is timed at the
    // last tempo: the note files in use are written for that, so a tempo change must not move a note.
    double TimeNotes(MidiTrack& noteTrack) const;

private:
    struct Change {
        double seconds = 0;
        const Events::TempoEvent* tempo = nullptr;
        const Events::TimeSignature* signature = nullptr;
    };

    Change& ChangeAtEnd();
    double SecondsAtLastTempo(std::int64_t ticks) const;

    std::uint16_t ticksPerQn;
    std::uint32_t lastMicrosPerQn = defaultMicrosPerQn;
    std::int64_t endTick = 0;
    double endSeconds = 0;
    std::map<std::int64_t, Change> changesByTick;
};

}  // namespace Smf
