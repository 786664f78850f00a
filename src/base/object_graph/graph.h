// An object graph as the binary format [MS-NRBF] holds it. It is inert data: reading one never runs anything.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"

namespace ObjectGraph {

class FormatError : public std::runtime_error {
    using runtime_error::runtime_error;
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The declared type of a member, or of an array's elements.
struct Type {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };

    Kind kind = Kind::Object;
    Primitive primitive = Primitive::Int32;
    std::string className;
};

struct Member {
    std::string name;
    Type type;
};

struct Class {
    std::string name;
    // Belongs to the format's own library rather than to the graph's.
    bool isSystem = false;
    std::vector<Member> members;
};

enum class ObjectId : std::int32_t {};
using Null = std::monostate;
using Value = std::variant<Null, bool, std::int64_t, double, ObjectId>;

struct Instance {
    std::shared_ptr<const Class> layout;
    // One for each member of the layout.
    std::vector<Value> values;
    // An enumeration, say: it is written where it is used, which must be in one place.
    bool isValueType = false;
};

struct Elements {
    Type type;
    // The reader leaves nulls out, so that a declared length costs no memory.
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Elements>;

struct Graph {
    ObjectId root{};
    std::map<ObjectId, Object> objects;
};

// `library` is the name under which the stream files every class that is not a system class.
Bytes WriteGraph(const Graph& graph, const std::string& library);

// Throws FormatError. Time and memory are bounded by the size of the stream, whatever it claims.
Graph ReadGraph(ByteView stream);

}  // namespace ObjectGraph
