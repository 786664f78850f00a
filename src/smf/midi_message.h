// What every message of a MIDI track has in common, and the three families that messages fall into.
#pragma once

#include <cstdint>
#include <string>

#include "base/files.h"

namespace Smf {

enum class EventType : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    NotePresure = 0xA0,
    Controller = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
    MetaEvent = 0xFF,
    Sysex = 0xF0,
    SysexRaw = 0xF7,
};

enum class MetaEventType : std::uint8_t {
    SequenceNumber = 0,
    TextEvent = 1,
    CopyrightNotice = 2,
    TrackName = 3,
    InstrumentName = 4,
    Lyric = 5,
    Marker = 6,
    CuePoint = 7,
    ChannelPrefix = 0x20,
    EndOfTrack = 0x2F,
    TempoEvent = 0x51,
    SmtpeOffset = 0x54,
    TimeSignature = 0x58,
    KeySignature = 0x59,
    SequencerSpecific = 0x7F,
};

enum class TypeNote : std::int32_t { low, normal, high };

struct IMidiMessage {
    explicit IMidiMessage(std::uint32_t deltaTime) : deltaTime(deltaTime) {}
    virtual ~IMidiMessage() = default;

    virtual EventType Type() const = 0;
    virtual std::string PrettyString() const = 0;
    // The data bytes as a file holds them, without status, meta type or length.
    virtual Bytes Payload() const = 0;

    // Null when this is another kind of message.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }
    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }

    std::uint32_t deltaTime;  // Ticks since the previous message of the track.
};

// A message addressed to one of the sixteen channels.
struct IMidiEvent : IMidiMessage {
    IMidiEvent(std::uint32_t deltaTime, std::uint8_t channel) : IMidiMessage(deltaTime), channel(channel) {}

    std::uint8_t channel;
};

// A message about the song. Its meta type belongs to its class and cannot be set.
struct MetaEvent : IMidiMessage {
    using IMidiMessage::IMidiMessage;

    EventType Type() const final { return EventType::MetaEvent; }
    virtual MetaEventType MetaType() const = 0;
};

struct MetaTextEvent : MetaEvent {
    MetaTextEvent(std::uint32_t deltaTime, std::string text) : MetaEvent(deltaTime), text(std::move(text)) {}

    std::string PrettyString() const final;
    Bytes Payload() const final;

    std::string text;
};

}  // namespace Smf
