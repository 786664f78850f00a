// Numbers and texts on a stream, in either byte order. The bytes that a cut-off number lacks read as zeros.
#pragma once

#include <bit>
#include <concepts>

#include "smf/stream.h"

namespace Smf::StreamExtensions {

// Unsigned numbers of up to eight bytes. A larger count reads nothing and gives 0.
std::uint64_t ReadMultibyteBE(InputStream& stream, std::size_t count);
std::uint64_t ReadMultibyteLE(InputStream& stream, std::size_t count);
void WriteMultibyteBE(OutputStream& stream, std::uint64_t value, std::size_t count);
void WriteMultibyteLE(OutputStream& stream, std::uint64_t value, std::size_t count);

template <std::integral T>
T FlipEndian(T value) {
    std::uint64_t flipped = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) flipped = flipped << 8 | (std::uint64_t(value) >> 8 * i & 0xFF);
    return static_cast<T>(flipped);
}

template <std::integral T>
T ReadLE(InputStream& stream) {
    return static_cast<T>(ReadMultibyteLE(stream, sizeof(T)));
}

template <std::integral T>
T ReadBE(InputStream& stream) {
    return FlipEndian(ReadLE<T>(stream));
}

template <std::integral T>
void WriteLE(OutputStream& stream, T value) {
    WriteMultibyteLE(stream, static_cast<std::uint64_t>(value), sizeof(T));
}

template <std::integral T>
void WriteBE(OutputStream& stream, T value) {
    WriteLE(stream, FlipEndian(value));
}

std::uint8_t ReadUInt8(InputStream& stream);
std::uint32_t ReadUInt24LE(InputStream& stream);
std::uint32_t ReadUInt24BE(InputStream& stream);
std::int32_t ReadInt24LE(InputStream& stream);
std::int32_t ReadInt24BE(InputStream& stream);
void WriteUInt24LE(OutputStream& stream, std::uint32_t value);
void WriteUInt24BE(OutputStream& stream, std::uint32_t value);
float ReadFloat(InputStream& stream);

// At most what remains.
Bytes ReadBytes(InputStream& stream, std::size_t count);
void WriteBytes(OutputStream& stream, ByteView bytes);

// A byte outside ASCII becomes a question mark.
std::string DecodeAscii(ByteView bytes);
// A limit of -1 is no limit.
std::string ReadASCIINullTerminated(InputStream& stream, int limit = -1);
std::string ReadLengthPrefixedString(InputStream& stream, std::string (*decode)(ByteView));
std::string ReadLengthUTF8(InputStream& stream);

// MIDI's variable-length quantity. Both throw InvalidDataException for a number that needs more than four bytes.
std::uint32_t ReadMidiMultiByte(InputStream& stream);
void WriteMidiMultiByte(OutputStream& stream, std::size_t value);

}  // namespace Smf::StreamExtensions
