#include "smf/midi_file_writer.h"

#include "base/event.h"
#include "smf/stream_extensions.h"

namespace Smf {

using namespace StreamExtensions;

namespace {

void WriteHeader(const MidiFile& file, OutputStream& stream) {
    WriteBE(stream, MidiFile::headerChunkId);
    WriteBE(stream, MidiFile::headerLength);
    WriteBE(stream, static_cast<std::uint16_t>(file.Format()));
    WriteBE(stream, static_cast<std::uint16_t>(file.Tracks().size()));
    WriteBE(stream, file.TicksPerQN());
}

void WriteTrack(const MidiTrack& track, OutputStream& stream) {
    OutputStream body;
    MidiFileWriter writer(body);
    for (const auto& message : track.messages) writer.WriteMessage(*message);

    WriteBE(stream, MidiFile::trackChunkId);
    WriteBE(stream, static_cast<std::uint32_t>(body.size()));
    WriteBytes(stream, body);
}

}  // namespace

void MidiFileWriter::WriteSMF(const MidiFile& file, OutputStream& stream, const std::function<void(bool)>& isDone) {
    try {
        WriteHeader(file, stream);
        for (const MidiTrack& track : file.Tracks()) WriteTrack(track, stream);
    } catch (const std::exception& failure) {
        Call(isDone, false);
        Console::Error(failure.what());
        throw;
    }
    Call(isDone, true);
}

void MidiFileWriter::WriteMessage(const IMidiMessage& message) {
    WriteMidiMultiByte(stream, message.deltaTime);
    if (const auto* event = message.As<IMidiEvent>()) return WriteChannelMessage(*event);

    runningStatus = 0;
    if (const auto* meta = message.As<MetaEvent>()) return WriteMeta(*meta);
    WriteSysex(message.Payload());
}

void MidiFileWriter::WriteChannelMessage(const IMidiEvent& event) {
    const std::uint8_t status = static_cast<std::uint8_t>(event.Type()) | event.channel;
    if (status != runningStatus) stream.push_back(status);
    runningStatus = status;
    WriteBytes(stream, event.Payload());
}

void MidiFileWriter::WriteMeta(const MetaEvent& event) {
    stream.push_back(static_cast<std::uint8_t>(event.Type()));
    stream.push_back(static_cast<std::uint8_t>(event.MetaType()));
    WriteWithLength(event.Payload());
}

// The reader keeps a leading 0xF0 in the data. It goes back to being the status, so that the message reads as it did.
void MidiFileWriter::WriteSysex(ByteView data) {
    const bool holdsItsStatus = !data.empty() && EventType{data.front()} == EventType::Sysex;
    stream.push_back(static_cast<std::uint8_t>(holdsItsStatus ? EventType::Sysex : EventType::SysexRaw));
    WriteWithLength(holdsItsStatus ? data.subspan(1) : data);
}

void MidiFileWriter::WriteWithLength(ByteView data) {
    WriteMidiMultiByte(stream, data.size());
    WriteBytes(stream, data);
}

}  // namespace Smf
