/*
 * Renders meta messages as text and encodes the payloads that need more than a list of byte
 * fields. The text kinds share one implementation, which asks MetaType for the kind. Numbers of
 * several bytes are written high byte first, as MIDI files store them.
 */
#include "smf/meta_events.h"

#include <array>

#include <fmt/core.h>

#include "smf/stream_extensions.h"

namespace Smf {

std::string MetaTextEvent::PrettyString() const {
    // The order must follow MetaEventType from TextEvent to CuePoint, since the names are found by
    // position.
    constexpr std::array names = {"TextEvent", "CopyrightNotice", "TrackName", "InstrumentName",
                                  "Lyric",     "Marker",          "CuePoint"};
    // TrackName lies two after TextEvent, so its index is 2. A kind outside the seven makes at()
    // throw std::out_of_range.
    const int kind = static_cast<int>(MetaType()) - static_cast<int>(MetaEventType::TextEvent);
    return fmt::format("{}: {}", names.at(kind), text);
}

Bytes MetaTextEvent::Payload() const {
    Bytes ascii;
    for (const std::uint8_t byte : AsBytes(text)) {
        // A character outside ASCII becomes one question mark, however many bytes UTF-8 gave it.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // "é" is C3 A9 in UTF-8: C3 gives the question mark and A9 is dropped.
        if (!continuesCharacter) ascii.push_back(byte < 0x80 ? byte : '?');
    }
    return ascii;
}

}  // namespace Smf

namespace Smf::Events {

std::string SequenceNumber::PrettyString() const {
    return fmt::format("SequenceNumber: {}", number);
}

Bytes SequenceNumber::Payload() const {
    Bytes payload;
    StreamExtensions::WriteBE(payload, number);
    return payload;
}

std::string ChannelPrefix::PrettyString() const {
    return fmt::format("ChannelPrefix: {}", channel);
}

std::string EndOfTrackEvent::PrettyString() const {
    return "EndOfTrack";
}

std::string TempoEvent::PrettyString() const {
    return fmt::format("TempoEvent: {}", microsPerQn);
}

Bytes TempoEvent::Payload() const {
    Bytes payload;
    // Three bytes are written: 500000 becomes 07 A1 20.
    StreamExtensions::WriteUInt24BE(payload, microsPerQn);
    return payload;
}

std::string SmtpeOffset::PrettyString() const {
    return fmt::format("SmtpeOffset: {}:{}:{}::{}.{}", hours, minutes, seconds, frames, frameHundredths);
}

std::string TimeSignature::PrettyString() const {
    // The denominator is printed as its stored exponent, so 6/8 reads "6/3".
    return fmt::format("TimeSignature: {}/{} @ {}, {}", numerator, denominator, clocksPerTick,
                       thirtySecondNotesPer24Clocks);
}

std::string KeySignature::PrettyString() const {
    return fmt::format("KeySignature: {} sharps, {} tonality", sharps, tonality);
}

std::string SequencerSpecificEvent::PrettyString() const {
    return fmt::format("SequencerSpecificEvent: {} bytes", data.size());
}

}  // namespace Smf::Events
