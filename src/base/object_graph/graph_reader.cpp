/*
 * Decodes a stream of binary records into a Graph. Cursor consumes the bytes from the front and
 * refuses to pass their end; Reader turns them into objects, entering nested ones by recursion
 * from ReadObject through ReadContent and ReadValue. Finished objects go into the graph under
 * their ids, and class layouts into a table that later objects refer to. Nothing is read twice, so
 * the order of the reads must match the order of the fields in the stream.
 */
#include <algorithm>
#include <cstring>
#include <utility>

#include "base/object_graph/graph.h"
#include "base/object_graph/record_type.h"

namespace ObjectGraph {
namespace {

using Kind = Type::Kind;

constexpr int deepestNesting = 32;
constexpr std::size_t mostMembers = 1024;

void Require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
}

class Cursor {
public:
    explicit Cursor(ByteView stream) : rest(stream) {}

    // The other reads all end up here, so this is where the bounds are checked. The result is a
    // view into the stream, not a copy, and a refused count leaves the position as it was.
    ByteView Take(std::size_t count) {
        Require(count <= rest.size(), "The stream ends too early.");
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    template <class T>
    T Get() {
        T value;
        // Copied rather than cast, as the bytes may lie at any alignment. They are taken in the
        // machine's own byte order.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t GetCount() {
        const auto count = Get<std::int32_t>();
        Require(count >= 0, "A length is negative.");
        return count;
    }

    // The length comes seven bits to a byte, lowest first, and a set high bit means that more
    // follow: 0xAC 0x02 is 44 + (2 << 7) = 300. Five bytes are the most, as a sixth would need a
    // shift of 35.
    std::string GetText() {
        constexpr int lastShift = 28;
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= lastShift, "The length of a text is malformed.");
            const auto byte = Get<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return AsText(Take(length));
        }
    }

    // Kinds that no record uses are passed over and read as null.
    Value GetPrimitive(Primitive primitive) {
        switch (primitive) {
            case Primitive::Boolean: return Get<std::uint8_t>() != 0;
            case Primitive::Byte: return std::int64_t{Get<std::uint8_t>()};
            case Primitive::SByte: return std::int64_t{Get<std::int8_t>()};
            case Primitive::Int16: return std::int64_t{Get<std::int16_t>()};
            case Primitive::UInt16: return std::int64_t{Get<std::uint16_t>()};
            case Primitive::Int32: return std::int64_t{Get<std::int32_t>()};
            case Primitive::UInt32: return std::int64_t{Get<std::uint32_t>()};
            case Primitive::Int64: return Get<std::int64_t>();
            case Primitive::Single: return double{Get<float>()};
            case Primitive::Double: return Get<double>();
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: Get<std::uint64_t>(); return {};
            case Primitive::Decimal: GetText(); return {};
            // One character in UTF-8: the leading ones of its first byte tell its size, so 0xE2
            // has three and two more bytes are skipped, while an ASCII byte has none.
            case Primitive::Char: Take(std::max(std::countl_one(Get<std::uint8_t>()) - 1, 0)); return {};
        }
        throw FormatError("Unknown kind of number.");
    }

    Type GetType(Kind kind) {
        // The kind comes straight from a byte of the stream and may lie outside the enumeration.
        Require(kind <= Kind::PrimitiveArray, "Unknown kind of member.");
        Type type{kind};
        if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) type.primitive = Get<Primitive>();
        if (kind == Kind::SystemClass || kind == Kind::Class) type.className = GetText();
        if (kind == Kind::Class) SkipLibraryId();
        return type;
    }

    // Classes are known by their names alone.
    void SkipLibraryId() { Get<std::int32_t>(); }

private:
    ByteView rest;
};

class Reader {
public:
    explicit Reader(ByteView stream) : in(stream) {}

    Graph ReadStream() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type);
        return std::move(graph);
    }

private:
    void ReadHeader() {
        constexpr const char* complaint = "The stream is not an object graph.";
        Require(in.Get<RecordType>() == RecordType::SerializedStreamHeader, complaint);
        graph.root = in.Get<ObjectId>();
        in.Get<ObjectId>();  // where a remote call keeps its headers
        Require(in.Get<std::int32_t>() == majorVersion, complaint);
        Require(in.Get<std::int32_t>() == minorVersion, complaint);
    }

    RecordType NextRecord() {
        auto type = in.Get<RecordType>();
        // Library records may stand before any other record, even between the members of an
        // object, and carry nothing that the graph keeps.
        for (; type == RecordType::BinaryLibrary; type = in.Get<RecordType>()) {
            in.SkipLibraryId();
            in.GetText();
        }
        return type;
    }

    Value ReadValue(RecordType type) {
        switch (type) {
            case RecordType::ObjectNull: return {};
            // The object may come later in the stream, so the id is not looked up here.
            case RecordType::MemberReference: return in.Get<ObjectId>();
            case RecordType::MemberPrimitiveTyped: return in.GetPrimitive(in.Get<Primitive>());
            default: return ReadObject(type);
        }
    }

    // The limit on depth bounds the recursion, and with it the stack. An object enters the graph
    // after those nested in it.
    ObjectId ReadObject(RecordType type) {
        Require(++depth <= deepestNesting, "The objects are nested too deeply.");
        const auto id = in.Get<ObjectId>();
        Object object = ReadContent(type, id);
        Require(graph.objects.emplace(id, std::move(object)).second, "Two objects have the same id.");
        --depth;
        return id;
    }

    Object ReadContent(RecordType type, ObjectId id) {
        switch (type) {
            case RecordType::BinaryObjectString: return in.GetText();
            case RecordType::ClassWithId: return ReadInstance(KnownLayout(in.Get<ObjectId>()));
            // The layout is filed under the object's id before the members are read, so that an
            // object nested in this one can already refer to it, as when the nodes of a list share
            // a class.
            case RecordType::ClassWithMembersAndTypes: return ReadInstance(layouts[id] = ReadLayout(false));
            case RecordType::SystemClassWithMembersAndTypes: return ReadInstance(layouts[id] = ReadLayout(true));
            case RecordType::ArraySingleObject: return ReadElements({Kind::Object}, in.GetCount());
            case RecordType::ArraySingleString: return ReadElements({Kind::String}, in.GetCount());
            case RecordType::ArraySinglePrimitive: return ReadPrimitiveArray();
            case RecordType::BinaryArray: return ReadTypedArray();
            default: throw FormatError("Unexpected record " + std::to_string(static_cast<int>(type)) + ".");
        }
    }

    std::shared_ptr<const Class> KnownLayout(ObjectId id) const {
        const auto found = layouts.find(id);
        Require(found != layouts.end(), "An object has no class.");
        return found->second;
    }

    std::shared_ptr<const Class> ReadLayout(bool isSystem) {
        Class layout{in.GetText(), isSystem};
        const std::size_t count = in.GetCount();
        Require(count <= mostMembers, "A class has too many members.");
        while (layout.members.size() < count) layout.members.push_back({in.GetText()});
        // The stream lists all names, then all kinds, then the details of the kinds that have any.
        // Each takes a pass of its own, and the kind waits in the member in between.
        for (Member& member : layout.members) member.type.kind = in.Get<Kind>();
        for (Member& member : layout.members) member.type = in.GetType(member.type.kind);
        if (!isSystem) in.SkipLibraryId();
        return std::make_shared<Class>(std::move(layout));
    }

    Instance ReadInstance(std::shared_ptr<const Class> layout) {
        Instance instance{std::move(layout)};
        for (const Member& member : instance.layout->members) {
            const bool isPrimitive = member.type.kind == Kind::Primitive;
            // Primitive members stand bare, without a record before them. Nulls are stored here,
            // unlike in arrays, so that the values line up with the layout's members.
            instance.values.push_back(isPrimitive ? in.GetPrimitive(member.type.primitive) : ReadValue(NextRecord()));
        }
        return instance;
    }

    Elements ReadPrimitiveArray() {
        // Read in a statement of its own: the length comes before the type in the stream, and the
        // order in which arguments are evaluated is unspecified.
        const std::size_t length = in.GetCount();
        return ReadElements(in.GetType(Kind::Primitive), length);
    }

    Elements ReadTypedArray() {
        constexpr std::uint8_t jaggedShape = 1;
        const auto shape = in.Get<std::uint8_t>();
        Require(shape <= jaggedShape && in.GetCount() == 1, "Only arrays of one dimension are read.");
        const std::size_t length = in.GetCount();
        return ReadElements(in.GetType(in.Get<Kind>()), length);
    }

    // Counts what the records stand for, not what is stored: for a length of 5, two references and
    // a run of 3 nulls make 5 but leave two values. A run of 4 would make 6, which is refused.
    Elements ReadElements(Type type, std::size_t length) {
        Elements array{std::move(type)};
        std::size_t read = 0;
        while (read < length) read += ReadElement(array);
        Require(read == length, "An array is longer than it says.");
        return array;
    }

    // Returns how many elements the next record stood for.
    std::size_t ReadElement(Elements& array) {
        Value value;
        if (array.type.kind == Kind::Primitive) {
            value = in.GetPrimitive(array.type.primitive);
        } else {
            const RecordType type = NextRecord();
            if (type == RecordType::ObjectNullMultiple256) return in.Get<std::uint8_t>();
            if (type == RecordType::ObjectNullMultiple) return in.GetCount();
            value = ReadValue(type);
        }
        if (!std::holds_alternative<Null>(value)) array.values.push_back(value);
        return 1;
    }

    Cursor in;
    Graph graph;
    std::map<ObjectId, std::shared_ptr<const Class>> layouts;
    int depth = 0;
};

}  // namespace

Graph ReadGraph(ByteView stream) {
    return Reader(stream).ReadStream();
}

}  // namespace ObjectGraph
