// Turns a record (base/record.h), and all that it holds, into an object-graph stream.
#pragma once

#include <type_traits>

#include "base/object_graph/graph.h"
#include "base/record.h"

namespace ObjectGraph {

// Walks a record's Fields twice: LayoutOf records the names and declared types, and AddRecord
// collects the values. Both must visit the fields in the same order, because the writer pairs them
// by position. Nested objects join the same graph and are referred to by id.
class RecordEncoder {
public:
    explicit RecordEncoder(std::string library) : library(std::move(library)) {}

    template <IsRecord T>
    Bytes Encode(const T& record) {
        // The graph and both maps outlive the call, so use one encoder for one record; a second
        // would be written together with the objects of the first.
        graph.root = AddRecord(record);
        return WriteGraph(graph, library);
    }

private:
    template <class T>
    static constexpr Primitive PrimitiveOf() {
        // Each test returns early, so a float gives Single, a double Double, an int Int32 and a
        // 64-bit integer Int64.
        if constexpr (std::same_as<T, bool>) return Primitive::Boolean;
        if constexpr (std::is_floating_point_v<T>) return sizeof(T) == 4 ? Primitive::Single : Primitive::Double;
        return sizeof(T) == 4 ? Primitive::Int32 : Primitive::Int64;
    }

    // Works from the static type alone, so an empty list or a null pointer still gets its full
    // declared type.
    template <class T>
    Type TypeOf() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return {Type::Kind::Primitive, PrimitiveOf<T>()};
        } else if constexpr (std::is_enum_v<T>) {
            return {.kind = Type::Kind::Class, .className = EnumerationName(T())};
        } else if constexpr (IsRecord<T>) {
            return {.kind = Type::Kind::Class, .className = T::recordName};
        } else if constexpr (IsShared<T>) {
            // A shared record is declared like a plain one; sharing shows only in the ids.
            return TypeOf<typename T::element_type>();
        } else if constexpr (IsSequence<T>) {
            const Type element = TypeOf<typename T::value_type>();
            return IsArray<T> ? ArrayOf(element) : ListOf(element);
        } else {
            return {Type::Kind::String};
        }
    }

    template <class T>
    Value ValueOf(const T& value) {
        // Must come before the integral test, which bool also passes. Stored as an integer, it
        // would fail in the writer, which asks for a bool.
        if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::is_integral_v<T>) {
            // Braces refuse narrowing, so a field type that does not fit in int64_t fails to
            // compile.
            return std::int64_t{value};
        } else if constexpr (std::is_floating_point_v<T>) {
            return double{value};
        } else if constexpr (std::is_enum_v<T>) {
            return AddEnumeration(EnumerationName(value), static_cast<int>(value));
        } else if constexpr (IsRecord<T>) {
            return AddRecord(value);
        } else if constexpr (IsShared<T>) {
            // Keyed by address, so pointers to one record yield one id and the record is written
            // once. A null pointer leaves the default Value in its entry. The iterator stays valid
            // while AddRecord puts nested shared records into the same map.
            const auto [entry, isNew] = sharedRecords.try_emplace(value.get());
            if (isNew && value) entry->second = AddRecord(*value);
            return entry->second;
        } else if constexpr (IsSequence<T>) {
            Elements array{TypeOf<typename T::value_type>()};
            for (const auto& element : value) array.values.push_back(ValueOf(element));
            return IsArray<T> ? Add(std::move(array)) : AddList(std::move(array));
        } else {
            // Each text becomes an object with its own id, even when an equal one exists.
            return Add(value);
        }
    }

    template <class T>
    ObjectId AddRecord(const T& record) {
        // The id is taken first, so that the stream opens with the root.
        const ObjectId id = Add({});
        Instance instance{LayoutOf(record)};
        T::Fields([&](const char*, auto member) { instance.values.push_back(ValueOf(record.*member)); });
        // Filled in last, since the members add their own objects in between. A root with one text
        // takes id 1 and the text id 2.
        graph.objects[id] = std::move(instance);
        return id;
    }

    // Made once per recordName and shared by all its instances, so two record types must not use
    // the same name. The argument only supplies the type.
    template <class T>
    std::shared_ptr<const Class> LayoutOf(const T&) {
        std::shared_ptr<Class>& layout = layouts[T::recordName];
        if (layout) return layout;
        layout = std::make_shared<Class>(Class{T::recordName});
        // The member pointer's type yields Field, so no record object is read here.
        T::Fields([&]<class Field, class Owner>(const char* name, Field Owner::*) {
            layout->members.push_back({name, TypeOf<Field>()});
        });
        return layout;
    }

    static Type ArrayOf(const Type& element);
    Type ListOf(const Type& element) const;

    ObjectId Add(Object object);
    ObjectId AddEnumeration(std::string name, int value);
    ObjectId AddList(Elements items);

    std::string library;
    Graph graph;
    std::map<std::string, std::shared_ptr<Class>> layouts;
    std::map<const void*, Value> sharedRecords;
};

}  // namespace ObjectGraph
