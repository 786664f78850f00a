/*
 * Builds the graph objects and type descriptions that the header's templates ask for. Lists and
 * enumerations become instances with a small layout made on the spot, and each object enters the
 * graph through Add.
 */
#include "base/object_graph/record_encoder.h"

namespace ObjectGraph {
namespace {

using Kind = Type::Kind;

const Type int32Type{Kind::Primitive, Primitive::Int32};

}  // namespace

Type RecordEncoder::ArrayOf(const Type& element) {
    if (element.kind == Kind::Primitive) return {Kind::PrimitiveArray, element.primitive};
    if (element.kind == Kind::String) return {Kind::StringArray};
    // Arrays of records keep the element's kind and add "[]" to its class name.
    return {.kind = element.kind, .className = element.className + "[]"};
}

Type RecordEncoder::ListOf(const Type& element) const {
    if (element.kind != Kind::String && element.kind != Kind::Class) {
        throw FormatError("A list holds texts or records; numbers belong in an Array.");
    }
    const std::string elementName = element.kind == Kind::String ? "System.String" : element.className + ", " + library;
    return {.kind = Kind::SystemClass, .className = "System.Collections.Generic.List`1[[" + elementName + "]]"};
}

ObjectId RecordEncoder::Add(Object object) {
    // Ids count up from 1 without gaps, which holds only while nothing is removed from the graph.
    const auto id = static_cast<ObjectId>(graph.objects.size() + 1);
    graph.objects.emplace(id, std::move(object));
    return id;
}

ObjectId RecordEncoder::AddEnumeration(std::string name, int value) {
    const Class layout{.name = std::move(name), .members = {{"value__", int32Type}}};
    // The final true marks a value type, which the writer nests in place.
    return Add(Instance{std::make_shared<Class>(layout), {std::int64_t{value}}, true});
}

ObjectId RecordEncoder::AddList(Elements items) {
    const Class layout{.name = ListOf(items.type).className,
                       .isSystem = true,
                       .members = {{"_items", ArrayOf(items.type)}, {"_size", int32Type}, {"_version", int32Type}}};
    // Taken before items is moved into the graph, which would leave it empty.
    const std::int64_t size = std::ssize(items.values);
    const std::int64_t version = 0;
    return Add(Instance{std::make_shared<Class>(layout), {Add(std::move(items)), size, version}});
}

}  // namespace ObjectGraph
