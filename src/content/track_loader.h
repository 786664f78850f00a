// Reads the events of one track chunk in the content files' own dialect of MIDI: a meta event's length is one byte,
// a system-exclusive event runs to the next 0xF7, and every kind of event sets the running status.
#pragma once

#include "content/binary_content_records.h"

namespace Velmora::Synth::BinaryContent {

// `body` may be shorter than the chunk's declared length: reading then ends with the event that was cut off, whose
// missing bytes are zeros. Throws std::runtime_error.
BinaryContentTrack LoadTrack(ByteView body, std::size_t declaredLength);

void AddProgram(Bytes& programs, std::uint8_t program);

}  // namespace Velmora::Synth::BinaryContent
