/*
 * Parses a MIDI file held in memory into tracks of events and, on request, merges them into one
 * track in time order. The constructor reads the header, then passes the body of each track chunk
 * to LoadTrack until the announced count is reached. CombinedTrack builds the merged track when
 * first asked and keeps it. Merging copies pointers, not events, so the sampleTime it rewrites
 * changes in the source tracks as well.
 */
#include "content/binary_content_file.h"

#include <algorithm>
#include <stdexcept>

#include "content/track_loader.h"
#include "smf/stream_extensions.h"

namespace Velmora::Synth::BinaryContent {

using namespace Smf::StreamExtensions;

namespace {

constexpr std::uint16_t framesPerSecondBit = 0x8000;

void ExpectChunk(Smf::InputStream& stream, std::string_view id, const char* failure) {
    if (AsText(stream.Take(id.size())) != id) throw std::runtime_error(failure);
}

}  // namespace

BinaryContentFile::BinaryContentFile(ByteView bytes) {
    try {
        LoadStream(bytes);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("Midi Failed to Load!"));
    }
}

void BinaryContentFile::LoadStream(ByteView bytes) {
    Smf::InputStream stream(bytes);
    ExpectChunk(stream, "MThd", "Not a valid midi file!");
    stream.Take(sizeof(std::uint32_t));  // The header's length: content files always have the standard three fields.
    mheader.SetMidiFormat(ReadBE<std::uint16_t>(stream));

    // Read as signed, so a count above 32767 comes out negative and is refused.
    const auto trackCount = ReadBE<std::int16_t>(stream);
    if (trackCount < 0) throw std::runtime_error("A negative number of tracks");

    const auto division = ReadBE<std::uint16_t>(stream);
    // The low 15 bits are the tick count and the top bit picks the time format: 0x01E0 gives 480
    // ticks. Zero is refused because SecondsPerTick divides by this value.
    mheader.deltaTicksPerQuarterNote = division & ~framesPerSecondBit;
    if (division & framesPerSecondBit) mheader.timeFormat = BinaryContentHelper::MidiTimeFormat::FamesPerSecond;
    if (mheader.deltaTicksPerQuarterNote == 0) throw std::runtime_error("A division of 0");

    while (std::ssize(tracks) < trackCount) {
        ExpectChunk(stream, "MTrk", "Invalid track!");
        const auto length = ReadBE<std::uint32_t>(stream);
        // The length goes along with the body because the loader reads zeros where the body is the
        // shorter of the two.
        tracks.push_back(LoadTrack(stream.Take(length), length));
    }
}

void BinaryContentFile::CombineTracks() {
    if (tracks.size() < 2) return;

    BinaryContentTrack combined;
    for (const BinaryContentTrack& track : tracks) {
        for (const std::uint8_t program : track.programs) AddProgram(combined.programs, program);
        for (const std::uint8_t program : track.drumPrograms) AddProgram(combined.drumPrograms, program);
        combined.notesPlayed += track.notesPlayed;
        combined.midiEvents.insert(combined.midiEvents.end(), track.midiEvents.begin(), track.midiEvents.end());
    }
    // Stable, so events on the same tick keep their track order; one note's end and the next start
    // of its key must not change places.
    std::ranges::stable_sort(combined.midiEvents, {}, [](const auto& event) { return event->deltaTimeFromStart; });
    for (const auto& event : combined.midiEvents) {
        // At this point totalTime still holds the previous event's tick: events at 0, 96 and 120
        // get 0, 96 and 24.
        event->sampleTime = event->deltaTimeFromStart - combined.totalTime;
        combined.totalTime = event->deltaTimeFromStart;
    }
    combinedTrack = std::move(combined);
}

const BinaryContentTrack* BinaryContentFile::CombinedTrack() {
    if (!combinedTrack) CombineTracks();
    return combinedTrack ? &*combinedTrack : nullptr;
}

BinaryContentEvents BinaryContentFile::GetAllMidiEventsofType(MidiChannelEvent eventChannelType,
                                                              MidiMetaEvent eventMetaType,
                                                              bool isRequireOriginal) const {
    const auto sources = combinedTrack && !isRequireOriginal ? std::span(&*combinedTrack, 1) : std::span(tracks);
    BinaryContentEvents found;
    for (const BinaryContentTrack& track : sources) {
        std::ranges::copy_if(track.midiEvents, std::back_inserter(found), [&](const auto& event) {
            // Both kinds must match, so a search for a meta event passes None as the channel kind.
            return event->midiChannelEvent == eventChannelType && event->midiMetaEvent == eventMetaType;
        });
    }
    return found;
}

// The bytes 0x81 0x48 give 200 and a numOfBytes of 2; on failure numOfBytes is left as it was.
std::uint32_t BinaryContentFile::ReadDeltaTime(ByteView data, std::size_t currentIndex, int& numOfBytes) {
    Smf::InputStream stream(data);
    stream.Take(currentIndex);
    try {
        const std::uint32_t delta = ReadMidiMultiByte(stream);
        numOfBytes = static_cast<int>(stream.Position() - currentIndex);
        return delta;
    } catch (const Smf::InvalidDataException&) {
        throw std::runtime_error("Invalid Var Int");
    }
}

}  // namespace Velmora::Synth::BinaryContent
