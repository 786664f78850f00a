// A Standard MIDI File in memory, with the notes of its busiest track timed in seconds.
#pragma once

#include <string_view>

#include "smf/midi_track.h"
#include "smf/tempo_map.h"

namespace Smf {

enum class MidiFormat : std::uint16_t { Single = 0, MultiTrack = 1 };

class MidiFile {
public:
    static constexpr std::uint32_t headerChunkId = 0x4D546864;  // "MThd"
    static constexpr std::uint32_t trackChunkId = 0x4D54726B;   // "MTrk"
    static constexpr std::uint32_t headerLength = 6;

    // Throws std::invalid_argument without a track or with a division of 0.
    MidiFile(MidiFormat format, std::vector<MidiTrack> tracks, std::uint16_t ticksPerQn);

    MidiFormat Format() const { return format; }
    const std::vector<MidiTrack>& Tracks() const { return tracks; }
    const std::vector<TimeSigTempoEvent>& TempoTimeSigMap() const { return tempoTimeSigMap; }
    std::uint16_t TicksPerQN() const { return ticksPerQn; }

    // Seconds to the end of the first track or of the note track, whichever is later.
    double Duration() const { return duration; }
    void SetDuration(double seconds) { duration = seconds; }

    // The first of the tracks with the most note-ons. No other track's notes carry times.
    const MidiTrack& NoteTrack() const { return tracks[noteTrack]; }
    const MidiTrack* GetTrackByName(std::string_view name) const;

private:
    double ProcessTempoMap();

    double duration = 0;
    MidiFormat format;
    std::vector<MidiTrack> tracks;
    std::vector<TimeSigTempoEvent> tempoTimeSigMap;
    std::uint16_t ticksPerQn;
    std::size_t noteTrack = 0;
};

}  // namespace Smf
