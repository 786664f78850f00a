// Reads Standard MIDI Files of format 0 or 1 whose division is in ticks per quarter note.
#pragma once

#include <optional>

#include "smf/midi_file.h"
#include "smf/stream.h"

namespace Smf {

// One reader serves one file, so that no running status leaks into the next.
class MidiFileReader {
public:
    // Over a hundred thousand notes, ten times what the longest song can play, and still read in a tenth of a second.
    // A larger file is refused unread, since reading holds many times its size in memory.
    static constexpr std::size_t largestFileBytes = 1 << 20;

    // Malformed or larger data gives nothing, and its reason goes to the console. Main thread only.
    static std::optional<MidiFile> FromBytes(ByteView data);
    static std::optional<MidiFile> FromStream(InputStream& stream);

    explicit MidiFileReader(InputStream& stream) : stream(stream) {}

    // These throw InvalidDataException.
    MidiTrack ReadTrack();
    // Null for a meta message of an unknown type, whose delta time is then added to the next message's.
    std::unique_ptr<IMidiMessage> ReadMessage();

private:
    MidiFile ReadHeaderAndTracks();
    std::uint8_t ReadStatus();

    InputStream& stream;
    std::uint8_t lastStatus = 0;
    std::uint32_t skippedTicks = 0;
};

}  // namespace Smf
