// The byte that opens each record of an [MS-NRBF] stream; only those that a stored graph can hold.
#pragma once

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they lie");

namespace ObjectGraph {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

}  // namespace ObjectGraph
