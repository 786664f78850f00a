// The header, tracks and events of the MIDI file inside a content file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"

namespace Velmora::Synth::BinaryContent {

namespace BinaryContentHelper {

enum class MidiFormat { SingleTrack, MultiTrack, MultiSong };
enum class MidiTimeFormat { TicksPerBeat, FamesPerSecond };

enum class MidiChannelEvent {
    None,
    Note_On,
    Note_Off,
    Note_Aftertouch,
    Controller,
    Program_Change,
    Channel_Aftertouch,
    Pitch_Bend,
    Unknown,
};

enum class MidiMetaEvent {
    None,
    Sequence_Number,
    Text_Event,
    Copyright_Notice,
    Sequence_Or_Track_Name,
    Instrument_Name,
    Lyric_Text,
    Marker_Text,
    Cue_Point,
    Midi_Channel_Prefix_Assignment,
    End_of_Track,
    Tempo,
    Smpte_Offset,
    Time_Signature,
    Key_Signature,
    Sequencer_Specific_Event,
    Unknown,
};

}  // namespace BinaryContentHelper

using BinaryContentHelper::MidiChannelEvent;
using BinaryContentHelper::MidiMetaEvent;

struct BinaryContentHeader {
    int deltaTicksPerQuarterNote = 0;
    BinaryContentHelper::MidiFormat midiFormat = BinaryContentHelper::MidiFormat::SingleTrack;
    BinaryContentHelper::MidiTimeFormat timeFormat = BinaryContentHelper::MidiTimeFormat::TicksPerBeat;

    // Ignores a format that does not exist.
    void SetMidiFormat(int format) {
        if (format >= 0 && format <= 2) midiFormat = static_cast<BinaryContentHelper::MidiFormat>(format);
    }
};

struct BinaryContentEvent {
    using Parameter = std::variant<std::monostate, int, std::string, Bytes>;

    std::uint32_t sampleTime = 0;  // Ticks since the previous event; of the combined track, once there is one.
    std::uint32_t deltaTime = 0;   // Ticks since the previous event of its own track.
    std::uint64_t deltaTimeFromStart = 0;
    MidiMetaEvent midiMetaEvent = MidiMetaEvent::None;
    MidiChannelEvent midiChannelEvent = MidiChannelEvent::None;
    std::array<Parameter, 5> parameters;
    std::uint8_t parameter1 = 0;
    std::uint8_t parameter2 = 0;
    std::uint8_t channel = 0;

    bool IsChannelEvent() const { return midiMetaEvent == MidiMetaEvent::None; }
};

// The combined track shares its events with the tracks that they came from.
using BinaryContentEvents = std::vector<std::shared_ptr<BinaryContentEvent>>;

struct BinaryContentTrack {
    std::uint32_t notesPlayed = 0;
    std::uint64_t totalTime = 0;  // Ticks.
    Bytes programs{0};
    Bytes drumPrograms{0};
    BinaryContentEvents midiEvents;
    std::string trackName;
    std::string lyricText;
    std::string markerText;
};

}  // namespace Velmora::Synth::BinaryContent
