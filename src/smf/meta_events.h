// The meta messages of a MIDI file: texts, tempo, signatures and the like.
#pragma once

#include "smf/midi_message.h"

namespace Smf::Events {

// One class for the seven text messages, which differ in their kind alone. Each kind is still a
// type of its own, so the reader can pick out a track's name with As<TrackName>().
template <MetaEventType kind>
struct TextOfKind final : MetaTextEvent {
    using MetaTextEvent::MetaTextEvent;

    MetaEventType MetaType() const override { return kind; }
};

using TextEvent = TextOfKind<MetaEventType::TextEvent>;
using CopyrightNotice = TextOfKind<MetaEventType::CopyrightNotice>;
using TrackName = TextOfKind<MetaEventType::TrackName>;
using InstrumentName = TextOfKind<MetaEventType::InstrumentName>;
using Lyric = TextOfKind<MetaEventType::Lyric>;
using Marker = TextOfKind<MetaEventType::Marker>;
using CuePoint = TextOfKind<MetaEventType::CuePoint>;

// A number for the sequence, stored in the file as two bytes.
struct SequenceNumber final : MetaEvent {
    SequenceNumber(std::uint32_t deltaTime, std::uint16_t number) : MetaEvent(deltaTime), number(number) {}

    MetaEventType MetaType() const override { return MetaEventType::SequenceNumber; }
    std::string PrettyString() const override;
    Bytes Payload() const override;

    std::uint16_t number;
};

// Names the channel that the meta messages after it refer to. It is kept as a message; the reader
// does not apply it to the others.
struct ChannelPrefix final : MetaEvent {
    ChannelPrefix(std::uint32_t deltaTime, std::uint8_t channel) : MetaEvent(deltaTime), channel(channel) {}

    MetaEventType MetaType() const override { return MetaEventType::ChannelPrefix; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {channel}; }

    std::uint8_t channel;
};

// Closes a track and has no data. Its delta time still counts towards the track's ticks, so
// silence after the last note is kept.
struct EndOfTrackEvent final : MetaEvent {
    using MetaEvent::MetaEvent;

    MetaEventType MetaType() const override { return MetaEventType::EndOfTrack; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {}; }
};

// Sets the length of a quarter note from this point on.
struct TempoEvent final : MetaEvent {
    TempoEvent(std::uint32_t deltaTime, std::uint32_t microsPerQn) : MetaEvent(deltaTime), microsPerQn(microsPerQn) {}

    MetaEventType MetaType() const override { return MetaEventType::TempoEvent; }
    std::string PrettyString() const override;
    Bytes Payload() const override;

    // Beats per minute are 60000000 / microsPerQn, so 500000 is 120. The file has three bytes for
    // it, so a value above 16777215 does not fit.
    std::uint32_t microsPerQn;
};

// The time of day at which the track is to start. The constructor takes the fields in file order,
// because the reader passes the five bytes by position.
struct SmtpeOffset final : MetaEvent {
    SmtpeOffset(std::uint32_t deltaTime, std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds,
                std::uint8_t frames, std::uint8_t frameHundredths)
        : MetaEvent(deltaTime),
          hours(hours),
          minutes(minutes),
          seconds(seconds),
          frames(frames),
          frameHundredths(frameHundredths) {}

    MetaEventType MetaType() const override { return MetaEventType::SmtpeOffset; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {hours, minutes, seconds, frames, frameHundredths}; }

    std::uint8_t hours;
    std::uint8_t minutes;
    std::uint8_t seconds;
    std::uint8_t frames;
    // Hundredths of a frame, not of a second.
    std::uint8_t frameHundredths;
};

// The metre and its metronome settings. For 6/8 the first two bytes are 6 and 3, as 2 to the power
// of 3 is 8. Reordering the constructor's parameters would compile and silently mix up the values
// read.
struct TimeSignature final : MetaEvent {
    TimeSignature(std::uint32_t deltaTime, std::uint8_t numerator, std::uint8_t denominator, std::uint8_t clocksPerTick,
                  std::uint8_t thirtySecondNotesPer24Clocks)
        : MetaEvent(deltaTime),
          numerator(numerator),
          denominator(denominator),
          clocksPerTick(clocksPerTick),
          thirtySecondNotesPer24Clocks(thirtySecondNotesPer24Clocks) {}

    MetaEventType MetaType() const override { return MetaEventType::TimeSignature; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {numerator, denominator, clocksPerTick, thirtySecondNotesPer24Clocks}; }

    std::uint8_t numerator;
    std::uint8_t denominator;  // The power of two, as stored.
    // MIDI clocks between two metronome clicks; a quarter note has 24 clocks, so 24 clicks on each
    // quarter.
    std::uint8_t clocksPerTick;
    // Normally 8, as a quarter note holds eight thirty-second notes.
    std::uint8_t thirtySecondNotesPer24Clocks;
};

struct KeySignature final : MetaEvent {
    KeySignature(std::uint32_t deltaTime, std::uint8_t sharps, std::uint8_t tonality)
        : MetaEvent(deltaTime), sharps(sharps), tonality(tonality) {}

    MetaEventType MetaType() const override { return MetaEventType::KeySignature; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return {sharps, tonality}; }

    // The byte as stored. Flats are negative in the file, so one flat is held as 0xFF.
    std::uint8_t sharps;
    // 0 is major and 1 is minor.
    std::uint8_t tonality;
};

// Data in a format of some sequencer's own, kept unread so that it can be written back unchanged.
struct SequencerSpecificEvent final : MetaEvent {
    SequencerSpecificEvent(std::uint32_t deltaTime, Bytes data) : MetaEvent(deltaTime), data(std::move(data)) {}

    MetaEventType MetaType() const override { return MetaEventType::SequencerSpecific; }
    std::string PrettyString() const override;
    Bytes Payload() const override { return data; }

    Bytes data;
};

}  // namespace Smf::Events
