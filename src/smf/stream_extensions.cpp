#include "smf/stream_extensions.h"

namespace Smf::StreamExtensions {

namespace {

constexpr int groupBits = 7;
constexpr int mostGroups = 4;
constexpr std::uint8_t groupMask = 0x7F;
constexpr std::uint8_t moreFollows = 0x80;

[[noreturn]] void FailAsTooLong() {
    throw InvalidDataException("Variable-length MIDI number > 4 bytes");
}

std::int32_t ExtendSign24(std::uint32_t value) {
    return static_cast<std::int32_t>(value << 8) >> 8;
}

}  // namespace

std::uint64_t ReadMultibyteBE(InputStream& stream, std::size_t count) {
    if (count > sizeof(std::uint64_t)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | ReadUInt8(stream);
    return value;
}

std::uint64_t ReadMultibyteLE(InputStream& stream, std::size_t count) {
    if (count > sizeof(std::uint64_t)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{ReadUInt8(stream)} << 8 * i;
    return value;
}

void WriteMultibyteBE(OutputStream& stream, std::uint64_t value, std::size_t count) {
    while (count-- > 0) stream.push_back(static_cast<std::uint8_t>(value >> 8 * count));
}

void WriteMultibyteLE(OutputStream& stream, std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) stream.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

std::uint8_t ReadUInt8(InputStream& stream) {
    const ByteView taken = stream.Take(1);
    return taken.empty() ? 0 : taken.front();
}

std::uint32_t ReadUInt24LE(InputStream& stream) {
    return ReadMultibyteLE(stream, 3);
}

std::uint32_t ReadUInt24BE(InputStream& stream) {
    return ReadMultibyteBE(stream, 3);
}

std::int32_t ReadInt24LE(InputStream& stream) {
    return ExtendSign24(ReadUInt24LE(stream));
}

std::int32_t ReadInt24BE(InputStream& stream) {
    return ExtendSign24(ReadUInt24BE(stream));
}

void WriteUInt24LE(OutputStream& stream, std::uint32_t value) {
    WriteMultibyteLE(stream, value, 3);
}

void WriteUInt24BE(OutputStream& stream, std::uint32_t value) {
    WriteMultibyteBE(stream, value, 3);
}

float ReadFloat(InputStream& stream) {
    return std::bit_cast<float>(ReadLE<std::uint32_t>(stream));
}

Bytes ReadBytes(InputStream& stream, std::size_t count) {
    const ByteView taken = stream.Take(count);
    return {taken.begin(), taken.end()};
}

void WriteBytes(OutputStream& stream, ByteView bytes) {
    std::ranges::copy(bytes, std::back_inserter(stream));
}

std::string DecodeAscii(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += byte < 0x80 ? static_cast<char>(byte) : '?';
    return text;
}

std::string ReadASCIINullTerminated(InputStream& stream, int limit) {
    std::string text;
    while (std::ssize(text) != limit) {
        const std::uint8_t byte = ReadUInt8(stream);
        if (byte == 0) break;
        text += static_cast<char>(byte);
    }
    return text;
}

std::string ReadLengthPrefixedString(InputStream& stream, std::string (*decode)(ByteView)) {
    return decode(stream.Take(ReadLE<std::uint32_t>(stream)));
}

std::string ReadLengthUTF8(InputStream& stream) {
    return ReadLengthPrefixedString(stream, AsText);
}

std::uint32_t ReadMidiMultiByte(InputStream& stream) {
    std::uint32_t value = 0;
    for (int group = 0; group < mostGroups && !stream.AtEnd(); ++group) {
        const std::uint8_t byte = ReadUInt8(stream);
        value = value << groupBits | (byte & groupMask);
        if (!(byte & moreFollows)) return value;
    }
    FailAsTooLong();
}

void WriteMidiMultiByte(OutputStream& stream, std::size_t value) {
    if (value >> mostGroups * groupBits) FailAsTooLong();
    for (int shift = (mostGroups - 1) * groupBits; shift > 0; shift -= groupBits) {
        if (value >> shift) stream.push_back((value >> shift & groupMask) | moreFollows);
    }
    stream.push_back(value & groupMask);
}

}  // namespace Smf::StreamExtensions
