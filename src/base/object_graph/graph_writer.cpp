/*
 * Serializes a finished Graph into one byte stream of tagged records. WriteGraph makes a Writer
 * for a single call, and WriteStream emits the header, the library, the objects in ascending id
 * order and the closing record. Write picks the record by object kind and hands the members or
 * elements to WriteValue, which calls back into WriteObject for objects that are nested in place.
 * The other objects are written by the outer loop, and members point at them by id. The output
 * collects in bytes, while firstInstances remembers which class layouts the stream already holds.
 */
#include <array>

#include "base/object_graph/graph.h"
#include "base/object_graph/record_type.h"

namespace ObjectGraph {
namespace {

using Kind = Type::Kind;

// Texts and value-type instances go where they are referred to. The outer loop and WriteValue must
// both ask here, or an object would be written twice or left out.
bool IsWrittenInPlace(const Object& object) {
    const auto* instance = std::get_if<Instance>(&object);
    return std::holds_alternative<std::string>(object) || (instance && instance->isValueType);
}

class Writer {
public:
    // The library shares the number space of the objects, so it takes the first number above the
    // largest id: objects 1 to 5 give library 6. The graph must hold at least one object, since
    // the last one is read here.
    explicit Writer(const Graph& graph)
        : graph(graph), libraryId(static_cast<std::int32_t>(graph.objects.rbegin()->first) + 1) {}

    Bytes WriteStream(const std::string& library) {
        constexpr std::int32_t noHeaders = -1;
        Put(RecordType::SerializedStreamHeader, graph.root, noHeaders, majorVersion, minorVersion);
        Put(RecordType::BinaryLibrary, libraryId);
        PutText(library);
        for (const auto& [id, object] : graph.objects) {
            if (!IsWrittenInPlace(object)) WriteObject(id);
        }
        Put(RecordType::MessageEnd);
        // A member is not moved on return by itself, so the move saves copying the whole stream.
        // It also leaves the writer spent.
        return std::move(bytes);
    }

private:
    // The type of each argument sets how many bytes it takes: a RecordType adds one, an int32_t
    // four. Arguments must therefore have exactly the width that the stream expects. The comma
    // fold keeps them in the order given.
    template <class... Fields>
    void Put(Fields... fields) {
        const auto append = [this](const auto& raw) {
            for (const std::uint8_t byte : raw) bytes.push_back(byte);
        };
        (append(std::bit_cast<std::array<std::uint8_t, sizeof(Fields)>>(fields)), ...);
    }

    // Without the cast a size_t would go out at its own width instead of as four bytes.
    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    // The length in bytes comes first, seven bits at a time from the lowest, with the top bit set
    // while more follow. A length of 300 becomes AC 02, and one below 128 takes a single byte.
    void PutText(const std::string& text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    // Kinds that match none of these lines, such as String, are complete with their kind byte and
    // add nothing.
    void PutTypeDetails(const Type& type) {
        if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) Put(type.primitive);
        if (type.kind == Kind::SystemClass || type.kind == Kind::Class) PutText(type.className);
        if (type.kind == Kind::Class) Put(libraryId);
    }

    // A Value holds integers as 64 bits and fractions as double, so the declared primitive decides
    // the width written. A Value of another alternative makes std::get throw.
    void PutPrimitive(Primitive primitive, const Value& value) {
        switch (primitive) {
            case Primitive::Boolean: return Put(std::get<bool>(value));
            case Primitive::Int32: return Put(static_cast<std::int32_t>(std::get<std::int64_t>(value)));
            case Primitive::Int64: return Put(std::get<std::int64_t>(value));
            case Primitive::Single: return Put(static_cast<float>(std::get<double>(value)));
            case Primitive::Double: return Put(std::get<double>(value));
            default: throw FormatError("This kind of number cannot be written.");
        }
    }

    void WriteValue(const Type& type, const Value& value) {
        // Primitives carry no record byte; a reader knows them from the declared type alone.
        if (type.kind == Kind::Primitive) return PutPrimitive(type.primitive, value);
        if (std::holds_alternative<Null>(value)) return Put(RecordType::ObjectNull);
        const auto id = std::get<ObjectId>(value);
        if (IsWrittenInPlace(graph.objects.at(id))) return WriteObject(id);
        // The target may stand earlier or later in the stream, because the outer loop writes it
        // under its own id.
        Put(RecordType::MemberReference, id);
    }

    void WriteObject(ObjectId id) {
        std::visit([&](const auto& object) { Write(id, object); }, graph.objects.at(id));
    }

    void Write(ObjectId id, const std::string& text) {
        Put(RecordType::BinaryObjectString, id);
        PutText(text);
    }

    void Write(ObjectId id, const Instance& instance) {
        const Class& layout = *instance.layout;
        // The entry is made before the values are written, so a nested instance of the same class
        // already finds it. If objects 1 and 4 share a class, object 4 writes only its id, the
        // number 1 and its values.
        if (const auto [first, isNew] = firstInstances.emplace(layout.name, id); isNew) {
            WriteLayout(id, layout);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        // Values have no names in the stream: values[i] belongs to members[i], so both must keep
        // the same order and length.
        for (std::size_t i = 0; i < layout.members.size(); ++i) WriteValue(layout.members[i].type, instance.values[i]);
    }

    void WriteLayout(ObjectId id, const Class& layout) {
        Put(layout.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(layout.name);
        PutCount(layout.members.size());
        // Names, kinds and details form three separate runs, so one merged loop would change the
        // format.
        for (const Member& member : layout.members) PutText(member.name);
        for (const Member& member : layout.members) Put(member.type.kind);
        for (const Member& member : layout.members) PutTypeDetails(member.type);
        if (!layout.isSystem) Put(libraryId);
    }

    void Write(ObjectId id, const Elements& array) {
        const auto length = static_cast<std::int32_t>(array.values.size());
        if (array.type.kind == Kind::Primitive) {
            Put(RecordType::ArraySinglePrimitive, id, length, array.type.primitive);
        } else if (array.type.kind == Kind::String) {
            Put(RecordType::ArraySingleString, id, length);
        } else {
            // The array shape is one byte, so the constant's type matters as much as its value.
            constexpr std::uint8_t singleDimension = 0;
            constexpr std::int32_t rank = 1;
            Put(RecordType::BinaryArray, id, singleDimension, rank, length, array.type.kind);
            PutTypeDetails(array.type);
        }
        for (const Value& value : array.values) WriteValue(array.type, value);
    }

    const Graph& graph;
    const std::int32_t libraryId;
    // By class name: later instances borrow the first one's layout.
    std::map<std::string, ObjectId> firstInstances;
    Bytes bytes;
};

}  // namespace

Bytes WriteGraph(const Graph& graph, const std::string& library) {
    return Writer(graph).WriteStream(library);
}

}  // namespace ObjectGraph
