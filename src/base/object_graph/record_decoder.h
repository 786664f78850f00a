// Fills a record (base/record.h) from an object-graph stream. Only the record's own field types are ever made.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/object_graph/graph.h"
#include "base/record.h"

namespace ObjectGraph {

// Members are matched by name: unknown ones are ignored and missing ones keep their defaults. A null text or list reads
// as empty, and null elements are left out. Every operation throws FormatError.
class RecordDecoder {
public:
    explicit RecordDecoder(ByteView stream) : graph(ReadGraph(stream)) {}

    template <IsRecord T>
    T Decode() {
        T record{};
        Read(graph.root, record);
        return record;
    }

private:
    template <class T>
    void Read(const Value& value, T& field) {
        if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(EnumerationValue(value, EnumerationName(field)));
        } else if constexpr (IsRecord<T>) {
            if (!std::holds_alternative<Null>(value)) ReadRecord(InstanceOf(value, T::recordName), field);
        } else if constexpr (IsShared<T>) {
            if (!std::holds_alternative<Null>(value)) field = SharedRecord<typename T::element_type>(value);
        } else if constexpr (IsSequence<T>) {
            const std::span<const Value> elements = ElementsOf(value);
            Spend(elements.size() * sizeof(typename T::value_type));
            field.assign(elements.size(), {});
            for (std::size_t i = 0; i < elements.size(); ++i) Read(elements[i], field[i]);
        } else {
            ReadPlain(value, field);
        }
    }

    template <class T>
    void ReadRecord(const Instance& instance, T& record) {
        Spend(sizeof record);
        T::Fields([&](const char* name, auto member) {
            if (const Value* value = FindMember(instance, name)) Read(*value, record.*member);
        });
    }

    template <class T>
    std::shared_ptr<T> SharedRecord(const Value& value) {
        // The class name is checked first, so a known instance was made as this very type.
        const Instance& instance = InstanceOf(value, T::recordName);
        std::shared_ptr<void>& record = sharedRecords[&instance];
        if (!record) {
            record = std::make_shared<T>();
            ReadRecord(instance, *static_cast<T*>(record.get()));
        }
        return std::static_pointer_cast<T>(record);
    }

    static void ReadPlain(const Value& value, bool& field);
    static void ReadPlain(const Value& value, int& field);
    static void ReadPlain(const Value& value, std::int64_t& field);
    static void ReadPlain(const Value& value, float& field);
    static void ReadPlain(const Value& value, double& field);
    void ReadPlain(const Value& value, std::string& field);

    static const Value* FindMember(const Instance& instance, std::string_view name);
    static const Value& RequiredMember(const Instance& instance, std::string_view name);
    const Object& ObjectOf(const Value& value) const;
    const Instance& InstanceOf(const Value& value, const std::string& className) const;
    int EnumerationValue(const Value& value, const std::string& className) const;
    std::span<const Value> ElementsOf(const Value& value) const;

    // Many references to one large object would otherwise let a small stream fill the memory.
    void Spend(std::size_t bytes);

    Graph graph;
    std::map<const Instance*, std::shared_ptr<void>> sharedRecords;
    std::size_t spentBytes = 0;
};

}  // namespace ObjectGraph
