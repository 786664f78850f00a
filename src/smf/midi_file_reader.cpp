/*
 * Parses the bytes of a MIDI file into a MidiFile. The header gives the number of tracks,
 * ReadTrack loops over one chunk, and ReadMessage reads a delta time and a status before it hands
 * over to the reader for that kind of message. All of them advance one shared stream, so each must
 * consume exactly its own bytes. Two values pass from message to message: the last channel status
 * and the ticks of skipped messages. Parsing errors are thrown, and FromStream turns them into a
 * log line and an empty result.
 */
#include "smf/midi_file_reader.h"

#include <array>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "base/console.h"
#include "smf/channel_events.h"
#include "smf/meta_events.h"
#include "smf/stream_extensions.h"

namespace Smf {

using namespace Events;
using namespace StreamExtensions;

namespace {

using Message = std::unique_ptr<IMidiMessage>;

bool IsStatus(std::uint8_t byte) {
    // Status bytes have the high bit set, data bytes do not.
    return EventType{byte} >= EventType::NoteOff;
}

bool IsChannelStatus(std::uint8_t byte) {
    // True from 0x80 to 0xEF, the statuses whose low half is a channel.
    return IsStatus(byte) && EventType{byte} < EventType::Sysex;
}

Message ReadChannelMessage(InputStream& stream, std::uint32_t delta, std::uint8_t status) {
    // A status of 0x93 is split into 0x90, a note-on, and channel 3.
    const auto type = static_cast<EventType>(status & 0xF0);
    const std::uint8_t channel = status & 0x0F;
    const std::uint8_t first = ReadUInt8(stream);
    // These two kinds have one data byte and must return before the second read, which would
    // swallow the start of the next message.
    if (type == EventType::ProgramChange) return std::make_unique<ProgramChgEvent>(delta, channel, first);
    if (type == EventType::ChannelPressure) return std::make_unique<ChannelPressureEvent>(delta, channel, first);

    const std::uint8_t second = ReadUInt8(stream);
    switch (type) {
        case EventType::NoteOff: return std::make_unique<NoteOffEvent>(delta, channel, first, second);
        case EventType::NoteOn: return std::make_unique<NoteOnEvent>(delta, channel, first, second);
        case EventType::NotePresure: return std::make_unique<NotePressureEvent>(delta, channel, first, second);
        case EventType::Controller: return std::make_unique<ControllerEvent>(delta, channel, first, second);
        // Pitch bend is the one channel kind left here. Bytes 00 40 are joined to 0x4000.
        default: return std::make_unique<PitchBendEvent>(delta, channel, first | second << 8);
    }
}

Message ReadSysex(InputStream& stream, std::uint32_t delta, std::uint8_t status) {
    Bytes data;
    // The payload of a continuation, 0xF7, is kept without its status, so the two forms can be
    // told apart.
    if (EventType{status} == EventType::Sysex) data.push_back(status);
    WriteBytes(data, stream.Take(ReadMidiMultiByte(stream)));
    return std::make_unique<SysexEvent>(delta, std::move(data));
}

// Reads a meta message from its length onward.
class MetaReader {
public:
    // The length is read on construction, so the type byte must have been taken from the stream
    // before.
    MetaReader(InputStream& stream, std::uint32_t delta)
        : stream(stream), delta(delta), length(ReadMidiMultiByte(stream)) {}

    Message Read(MetaEventType type) {
        switch (type) {
            case MetaEventType::SequenceNumber:
                ExpectLength(2, "Sequence number");
                return std::make_unique<SequenceNumber>(delta, ReadBE<std::uint16_t>(stream));
            case MetaEventType::TextEvent: return Text<TextEvent>();
            case MetaEventType::CopyrightNotice: return Text<CopyrightNotice>();
            case MetaEventType::TrackName: return Text<TrackName>();
            case MetaEventType::InstrumentName: return Text<InstrumentName>();
            case MetaEventType::Lyric: return Text<Lyric>();
            case MetaEventType::Marker: return Text<Marker>();
            case MetaEventType::CuePoint: return Text<CuePoint>();
            case MetaEventType::ChannelPrefix: return ByteFields<ChannelPrefix, 1>("Channel prefix");
            case MetaEventType::EndOfTrack: return std::make_unique<EndOfTrackEvent>(delta);
            case MetaEventType::TempoEvent: return Tempo();
            case MetaEventType::SmtpeOffset: return ByteFields<SmtpeOffset, 5>("SMTPE Offset");
            case MetaEventType::TimeSignature: return ByteFields<TimeSignature, 4>("Time Signature");
            case MetaEventType::KeySignature: return ByteFields<KeySignature, 2>("Key Signature");
            case MetaEventType::SequencerSpecific:
                return std::make_unique<SequencerSpecificEvent>(delta, ReadBytes(stream, length));
        }
        // An unknown kind is stepped over by its length. The null tells ReadMessage to keep its
        // delta time.
        stream.Take(length);
        return nullptr;
    }

private:
    void ExpectLength(std::uint32_t expected, std::string_view kind) const {
        // Fields of a wrong length would leave the stream in the middle of a message, so the file
        // is refused.
        if (length == expected) return;
        throw InvalidDataException(fmt::format("{} events must have {} {} of data; this one has {}", kind, expected,
                                               expected == 1 ? "byte" : "bytes", length));
    }

    template <class Kind>
    Message Text() {
        return std::make_unique<Kind>(delta, DecodeAscii(stream.Take(length)));
    }

    template <class Kind, std::size_t count>
    Message ByteFields(std::string_view kind) {
        ExpectLength(count, kind);
        std::array<std::uint8_t, count> fields{};
        for (std::uint8_t& field : fields) field = ReadUInt8(stream);
        // Spreads the bytes over the constructor's parameters in file order: 06 03 24 08 becomes
        // TimeSignature(delta, 6, 3, 36, 8).
        return std::apply([this](auto... values) { return std::make_unique<Kind>(delta, values...); }, fields);
    }

    Message Tempo() {
        ExpectLength(3, "Tempo");
        const std::uint32_t microsPerQn = ReadUInt24BE(stream);
        // A length of 0 would leave the ticks after it without any duration.
        if (microsPerQn == 0) throw InvalidDataException("A quarter note must last at least one microsecond");
        return std::make_unique<TempoEvent>(delta, microsPerQn);
    }

    InputStream& stream;
    std::uint32_t delta;
    std::uint32_t length;
};

}  // namespace

std::optional<MidiFile> MidiFileReader::FromBytes(ByteView data) {
    InputStream stream(data);
    return FromStream(stream);
}

std::optional<MidiFile> MidiFileReader::FromStream(InputStream& stream) {
    // Checked before parsing starts, so an oversized file costs no memory for messages.
    if (stream.Remaining() > largestFileBytes) {
        Console::Error(fmt::format("A MIDI file of {} bytes is larger than any song's notes", stream.Remaining()));
        return std::nullopt;
    }
    // Also catches what the MidiFile constructor throws, such as for a file without tracks.
    try {
        return MidiFileReader(stream).ReadHeaderAndTracks();
    } catch (const std::exception& failure) {
        Console::Error(failure.what());
        return std::nullopt;
    }
}

MidiFile MidiFileReader::ReadHeaderAndTracks() {
    // The operands run from left to right, so the identifier is read before the length.
    if (ReadBE<std::uint32_t>(stream) != MidiFile::headerChunkId ||
        ReadBE<std::uint32_t>(stream) != MidiFile::headerLength) {
        throw InvalidDataException("MIDI file did not begin with proper MIDI header.");
    }
    const auto format = ReadBE<std::uint16_t>(stream);
    if (MidiFormat{format} > MidiFormat::MultiTrack) {
        throw InvalidDataException(fmt::format("MIDI format {} is not supported by this library.", format));
    }
    const auto trackCount = ReadBE<std::uint16_t>(stream);
    // Read as signed because the top bit marks SMPTE time: 480 stays 480, while 0xE728 turns
    // negative and is refused. A 0 passes here and is refused by MidiFile.
    const auto division = ReadBE<std::int16_t>(stream);
    if (division < 0) throw InvalidDataException("SMPTE delta time format is not supported by this library.");

    std::vector<MidiTrack> tracks;
    while (tracks.size() < trackCount) tracks.push_back(ReadTrack());
    return {MidiFormat{format}, std::move(tracks), static_cast<std::uint16_t>(division)};
}

MidiTrack MidiFileReader::ReadTrack() {
    // A length that is cut off would read as an empty track.
    if (ReadBE<std::uint32_t>(stream) != MidiFile::trackChunkId || stream.Remaining() < sizeof(std::uint32_t)) {
        throw InvalidDataException("MIDI track not recognized.");
    }
    const auto length = ReadBE<std::uint32_t>(stream);
    // The chunk's length counts from here, after the length field itself.
    const std::size_t start = stream.Position();

    MidiTrack track;
    // The length ends the track, not an end-of-track message.
    while (stream.Position() - start < length) {
        Message message = ReadMessage();
        // The ticks of a skipped message are waiting in skippedTicks for the next one.
        if (!message) continue;
        // If a track is named more than once, the last name stands.
        if (const auto* name = message->As<TrackName>()) track.name = name->text;
        track.totalTicks += message->deltaTime;
        track.messages.push_back(std::move(message));
    }
    // Ticks skipped at the end of this track must not delay the first message of the next.
    skippedTicks = 0;
    return track;
}

Message MidiFileReader::ReadMessage() {
    // Takes over the skipped ticks and clears them: 96 skipped and 24 read give a delta of 120, so
    // later notes keep their place. The sum is made in 64 bits so that it cannot wrap before the
    // check.
    const std::uint64_t ticks = std::uint64_t{std::exchange(skippedTicks, 0)} + ReadMidiMultiByte(stream);
    if (!std::in_range<std::uint32_t>(ticks)) throw InvalidDataException("The gap between two messages is too long");
    const auto delta = static_cast<std::uint32_t>(ticks);

    const std::uint8_t status = ReadStatus();
    if (IsChannelStatus(status)) return ReadChannelMessage(stream, delta, status);
    if (EventType{status} != EventType::MetaEvent) return ReadSysex(stream, delta, status);

    const MetaEventType type{ReadUInt8(stream)};
    Message message = MetaReader(stream, delta).Read(type);
    // The delta already contains earlier skipped ticks, so several unknown messages in a row add
    // up.
    if (!message) skippedTicks = delta;
    return message;
}

std::uint8_t MidiFileReader::ReadStatus() {
    // Running status: a data byte here means that the last channel status is repeated. It is left
    // in the stream as the message's first data byte, so after 90 3C 40 a later 3E 40 is another
    // note-on.
    if (!IsStatus(stream.Peek())) return lastStatus;
    const std::uint8_t status = ReadUInt8(stream);
    // Meta and system-exclusive messages do not replace the remembered status, so channel messages
    // may go on without one after them.
    if (IsChannelStatus(status)) lastStatus = status;
    return status;
}

}  // namespace Smf
