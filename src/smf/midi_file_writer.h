// Writes a Standard MIDI File with exactly the messages that its tracks hold: it adds no end-of-track message.
#pragma once

#include <functional>

#include "smf/midi_file.h"
#include "smf/stream.h"

namespace Smf {

class MidiFileWriter {
public:
    // A failure is reported to `isDone`, logged, and thrown again.
    static void WriteSMF(const MidiFile& file, OutputStream& stream, const std::function<void(bool)>& isDone = {});

    // One writer serves one track, because running status ends with the track.
    explicit MidiFileWriter(OutputStream& stream) : stream(stream) {}

    // Throws InvalidDataException for a delta time or a length that no file can hold.
    void WriteMessage(const IMidiMessage& message);

private:
    void WriteChannelMessage(const IMidiEvent& event);
    void WriteMeta(const MetaEvent& event);
    void WriteSysex(ByteView data);
    void WriteWithLength(ByteView data);

    OutputStream& stream;
    std::uint8_t runningStatus = 0;
};

}  // namespace Smf
