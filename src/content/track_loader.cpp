/*
 * Decodes the body of one MIDI track into events and gathers the track's totals, programs and
 * texts on the way. LoadTrack runs a TrackLoader once over the body. ReadEvent takes the time gap
 * and the status, then branches to the meta, sysex or channel reader, and these move the shared
 * position on to the next event. A reader that consumed too much or too little would put all later
 * events out of step.
 */
#include "content/track_loader.h"

#include <algorithm>
#include <stdexcept>

#include "content/binary_content_file.h"
#include "smf/midi_message.h"

namespace Velmora::Synth::BinaryContent {

namespace {

using Smf::EventType;
using Smf::MetaEventType;

// Channels count from 0 here, so this is the tenth.
constexpr std::uint8_t drumChannel = 9;
// Serves both as the index of the last of the five parameters and as the number of slots before
// it.
constexpr std::size_t lengthParameter = 4;

MidiMetaEvent KindOf(MetaEventType type) {
    switch (type) {
        case MetaEventType::SequenceNumber: return MidiMetaEvent::Sequence_Number;
        case MetaEventType::TextEvent: return MidiMetaEvent::Text_Event;
        case MetaEventType::CopyrightNotice: return MidiMetaEvent::Copyright_Notice;
        case MetaEventType::TrackName: return MidiMetaEvent::Sequence_Or_Track_Name;
        case MetaEventType::InstrumentName: return MidiMetaEvent::Instrument_Name;
        case MetaEventType::Lyric: return MidiMetaEvent::Lyric_Text;
        case MetaEventType::Marker: return MidiMetaEvent::Marker_Text;
        case MetaEventType::CuePoint: return MidiMetaEvent::Cue_Point;
        case MetaEventType::ChannelPrefix: return MidiMetaEvent::Midi_Channel_Prefix_Assignment;
        case MetaEventType::EndOfTrack: return MidiMetaEvent::End_of_Track;
        case MetaEventType::TempoEvent: return MidiMetaEvent::Tempo;
        case MetaEventType::SmtpeOffset: return MidiMetaEvent::Smpte_Offset;
        case MetaEventType::TimeSignature: return MidiMetaEvent::Time_Signature;
        case MetaEventType::KeySignature: return MidiMetaEvent::Key_Signature;
        case MetaEventType::SequencerSpecific: return MidiMetaEvent::Sequencer_Specific_Event;
    }
    // For a type without a case. ReadMeta still consumes its data by the length byte, so the next
    // event is found.
    return MidiMetaEvent::None;
}

// Three kinds have a size of their own, whatever their length byte says.
std::size_t DataSize(MidiMetaEvent kind, std::uint8_t length) {
    switch (kind) {
        case MidiMetaEvent::End_of_Track: return 0;
        case MidiMetaEvent::Midi_Channel_Prefix_Assignment: return 1;
        case MidiMetaEvent::Tempo: return 3;
        default: return length;
    }
}

// Indexing into the data relies on DataSize: a channel prefix has exactly one byte here and a
// tempo three, whatever the length byte says.
void KeepMetaValues(BinaryContentEvent& event, std::uint8_t length, const Bytes& data) {
    auto& values = event.parameters;
    switch (event.midiMetaEvent) {
        case MidiMetaEvent::Text_Event:
        case MidiMetaEvent::Copyright_Notice:
        case MidiMetaEvent::Sequence_Or_Track_Name:
            event.parameter1 = length;
            values = {length, AsText(data)};
            break;
        case MidiMetaEvent::Instrument_Name:
        case MidiMetaEvent::Lyric_Text:
        case MidiMetaEvent::Marker_Text:
        case MidiMetaEvent::Cue_Point: values[0] = AsText(data); break;
        case MidiMetaEvent::Midi_Channel_Prefix_Assignment:
            event.parameter1 = length;
            values = {length, data[0]};
            break;
        case MidiMetaEvent::Tempo: {
            // Most significant byte first: 0x07 0xA1 0x20 gives 500000. A tempo of 0 would put all
            // notes at the same moment, so it is refused.
            const int microsPerQuarterNote = data[0] << 16 | data[1] << 8 | data[2];
            if (microsPerQuarterNote == 0) throw std::runtime_error("A tempo of 0");
            values[0] = microsPerQuarterNote;
            values[lengthParameter] = length;
            break;
        }
        case MidiMetaEvent::Smpte_Offset:
        case MidiMetaEvent::Time_Signature:
        case MidiMetaEvent::Key_Signature:
            // Keeps at most four bytes, one to a slot; shorter data leaves the later slots empty.
            std::copy_n(data.begin(), std::min(data.size(), lengthParameter), values.begin());
            break;
        case MidiMetaEvent::Sequencer_Specific_Event:
            values[0] = data;
            values[lengthParameter] = length;
            break;
        default: break;
    }
}

// Good for one track: the body is a view that must outlive the loader, and Load moves the finished
// track out, so it can be called on an rvalue only.
class TrackLoader {
public:
    TrackLoader(ByteView body, std::size_t declaredLength) : body(body), declaredLength(declaredLength) {}

    // The end of the body ends the loop, not an End_of_Track event, which is stored like the
    // others.
    BinaryContentTrack Load() && {
        while (position < body.size()) track.midiEvents.push_back(std::make_shared<BinaryContentEvent>(ReadEvent()));
        return std::move(track);
    }

private:
    [[noreturn]] static void FailPastEnd() { throw std::runtime_error("An event runs past the end of its track"); }

    // The declared length is the hard limit. Between the end of a shorter body and that limit,
    // missing bytes read as 0.
    std::uint8_t Peek() const {
        if (position >= declaredLength) FailPastEnd();
        return position < body.size() ? body[position] : 0;
    }

    std::uint8_t Next() {
        const std::uint8_t byte = Peek();
        ++position;
        return byte;
    }

    BinaryContentEvent ReadEvent() {
        int deltaSize = 0;
        const std::uint32_t delta = BinaryContentFile::ReadDeltaTime(body, position, deltaSize);
        position += deltaSize;
        track.totalTime += delta;
        // Both gaps start out equal; merging the tracks later rewrites sampleTime and leaves
        // deltaTime alone.
        BinaryContentEvent event{.sampleTime = delta, .deltaTime = delta, .deltaTimeFromStart = track.totalTime};

        const std::size_t start = position;
        // A byte below 0x80 is already data, and the event reuses the last status. After 0x90 0x3C
        // 0x40, a gap followed by 0x3C 0x00 is another note-on for key 60. The byte is only peeked
        // at, so that it stays there for the reader.
        if (EventType{Peek()} >= EventType::NoteOff) status = Next();
        // A stored status is at least 0x80, so 0 means that none has been read yet.
        if (status == 0) throw std::runtime_error("A track begins without a status");

        // Tested before the sysex range, because 0xFF lies in that range as well.
        if (EventType{status} == EventType::MetaEvent) {
            ReadMeta(event);
        } else if (EventType{status} >= EventType::Sysex) {
            SkipSysex(start);
        } else {
            ReadChannelEvent(event);
        }
        return event;
    }

    // Moves just past the first 0xF7 at or after the start: for 0xF0 0x01 0x02 0xF7 starting at
    // 10, the position becomes 14. The event stays in the track with both kinds None, and its time
    // gap still counts.
    void SkipSysex(std::size_t start) {
        const ByteView rest = body.subspan(start);
        const auto end = std::ranges::find(rest, static_cast<std::uint8_t>(EventType::SysexRaw));
        if (end == rest.end()) FailPastEnd();
        position = start + (end - rest.begin()) + 1;
    }

    void ReadChannelEvent(BinaryContentEvent& event) {
        event.channel = BinaryContentFile::GetChannel(status);
        event.parameters[0] = event.channel;
        // Without the channel, the status is the bare event type: 0x93 is a note-on on channel 3.
        switch (static_cast<EventType>(status - event.channel)) {
            case EventType::NoteOff: return ReadValues(event, MidiChannelEvent::Note_Off, 2);
            case EventType::NoteOn:
                ReadValues(event, MidiChannelEvent::Note_On, 2);
                // A note-on with velocity 0 ends the note. NotesOf relies on this, as it looks for
                // Note_Off alone.
                if (event.parameter2 == 0) event.midiChannelEvent = MidiChannelEvent::Note_Off;
                ++track.notesPlayed;
                return;
            case EventType::NotePresure: return ReadValues(event, MidiChannelEvent::Note_Aftertouch, 2);
            case EventType::Controller: return ReadValues(event, MidiChannelEvent::Controller, 2);
            case EventType::ProgramChange:
                ReadValues(event, MidiChannelEvent::Program_Change, 1);
                return AddProgram(event.channel == drumChannel ? track.drumPrograms : track.programs, event.parameter1);
            case EventType::ChannelPressure: return ReadValues(event, MidiChannelEvent::Channel_Aftertouch, 1);
            // Pitch bend is the one type left between 0x80 and 0xEF.
            default: return ReadValues(event, MidiChannelEvent::Pitch_Bend, 2);
        }
    }

    // Slot 0 already holds the channel, so the values go into slots 1 and 2. For a note,
    // parameter1 is the key and parameter2 the velocity.
    void ReadValues(BinaryContentEvent& event, MidiChannelEvent kind, int count) {
        event.midiChannelEvent = kind;
        event.parameters[1] = event.parameter1 = Next();
        if (count == 2) event.parameters[2] = event.parameter2 = Next();
    }

    void ReadMeta(BinaryContentEvent& event) {
        event.midiMetaEvent = KindOf(MetaEventType{Next()});
        const std::uint8_t length = Next();
        Bytes data(DataSize(event.midiMetaEvent, length));
        // Read through Next, so that data running past the declared length throws.
        for (std::uint8_t& byte : data) byte = Next();

        KeepMetaValues(event, length, data);
        // A later text of the same kind replaces the earlier one, so the track ends up with the
        // last of each.
        if (event.midiMetaEvent == MidiMetaEvent::Sequence_Or_Track_Name) track.trackName = AsText(data);
        if (event.midiMetaEvent == MidiMetaEvent::Lyric_Text) track.lyricText = AsText(data);
        if (event.midiMetaEvent == MidiMetaEvent::Marker_Text) track.markerText = AsText(data);
    }

    ByteView body;
    std::size_t declaredLength;
    std::size_t position = 0;
    std::uint8_t status = 0;
    BinaryContentTrack track;
};

}  // namespace

BinaryContentTrack LoadTrack(ByteView body, std::size_t declaredLength) {
    return TrackLoader(body, declaredLength).Load();
}

// Keeps the order of first appearance. A track's lists start out holding program 0, so a change to
// 0 adds nothing.
void AddProgram(Bytes& programs, std::uint8_t program) {
    if (std::ranges::find(programs, program) == programs.end()) programs.push_back(program);
}

}  // namespace Velmora::Synth::BinaryContent
