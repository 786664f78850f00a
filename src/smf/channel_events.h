// The MIDI messages that address a channel, and the system-exclusive message.
#pragma once

#include "smf/midi_message.h"

namespace Smf::Events {

// The release of a key. The payload gives the data bytes in file order, without the status byte,
// which Type and the channel make up.
struct NoteOffEvent final : IMidiEvent {
    NoteOffEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint8_t key, std::uint8_t velocity)
        : IMidiEvent(deltaTime, channel), key(key), velocity(velocity) {}

    EventType Type() const override { return EventType::NoteOff; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {key, velocity}; }

    std::uint8_t key;
    std::uint8_t velocity;
    double atTime = 0;  // Seconds; only a file's note track is timed.
};

// A velocity of 0 is a note like any other.
struct NoteOnEvent final : IMidiEvent {
    // Key and velocity may be left out and are then 0.
    NoteOnEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint8_t key = 0, std::uint8_t velocity = 0)
        : IMidiEvent(deltaTime, channel), key(key), velocity(velocity) {}

    EventType Type() const override { return EventType::NoteOn; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {key, velocity}; }

    std::uint8_t key;
    std::uint8_t velocity;
    // Single precision, unlike duration and the note-off's atTime, so comparisons between these
    // times need a tolerance.
    float atTime = 0;     // Seconds; only a file's note track is timed.
    double duration = 0;  // Seconds; 0 for a note that no note-off closes.
};

// Pressure on one held key, unlike ChannelPressureEvent, which covers the whole channel.
struct NotePressureEvent final : IMidiEvent {
    NotePressureEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint8_t key, std::uint8_t pressure)
        : IMidiEvent(deltaTime, channel), key(key), pressure(pressure) {}

    // The enumerator is spelled with one "s"; a search for the usual spelling misses it.
    EventType Type() const override { return EventType::NotePresure; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {key, pressure}; }

    std::uint8_t key;
    std::uint8_t pressure;
};

// A change of one controller, such as number 7 for the channel's volume. The value is kept as it
// came; two controllers that form one fine value are not joined.
struct ControllerEvent final : IMidiEvent {
    ControllerEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint8_t controller, std::uint8_t value)
        : IMidiEvent(deltaTime, channel), controller(controller), value(value) {}

    EventType Type() const override { return EventType::Controller; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {controller, value}; }

    std::uint8_t controller;
    std::uint8_t value;
};

// Chooses the channel's instrument. It has a single data byte, so the payload is one byte long,
// and the reader must not take a second.
struct ProgramChgEvent final : IMidiEvent {
    ProgramChgEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint8_t program)
        : IMidiEvent(deltaTime, channel), program(program) {}

    EventType Type() const override { return EventType::ProgramChange; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {program}; }

    // Counts from 0, whereas instrument lists often count from 1.
    std::uint8_t program;
};

// Carries one data byte like ProgramChgEvent, and no key.
struct ChannelPressureEvent final : IMidiEvent {
    ChannelPressureEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint8_t pressure)
        : IMidiEvent(deltaTime, channel), pressure(pressure) {}

    EventType Type() const override { return EventType::ChannelPressure; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {pressure}; }

    std::uint8_t pressure;
};

// Both data bytes are held in one field, so the payload has to split them again.
struct PitchBendEvent final : IMidiEvent {
    PitchBendEvent(std::uint32_t deltaTime, std::uint8_t channel, std::uint16_t bend)
        : IMidiEvent(deltaTime, channel), bend(bend) {}

    EventType Type() const override { return EventType::PitchBend; }
    std::string PrettyString() const override;
    Bytes Payload() const override;

    // The centre, bytes 00 40, is 0x4000 here. The 14-bit value is (bend & 0x7F) | (bend >> 8) <<
    // 7, which gives 0x2000.
    std::uint16_t bend;  // The two data bytes as they come, the first low; not the 14-bit value.
};

// Derives from IMidiMessage and not from IMidiEvent, because it belongs to no channel.
struct SysexEvent final : IMidiMessage {
    SysexEvent(std::uint32_t deltaTime, Bytes data) : IMidiMessage(deltaTime), data(std::move(data)) {}

    EventType Type() const override { return EventType::SysexRaw; }
    std::string PrettyString() const override;
    // Returns a copy of the data, without the length that precedes it in a file.
    Bytes Payload() const override { return data; }

    Bytes data;  // Begins with 0xF0 when that was its status.
};

}  // namespace Smf::Events
