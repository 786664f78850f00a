/*
 * Checks and converts the untyped values of a parsed graph for the templates in the header.
 * Scalars are read straight from a Value, while texts, instances and element lists are first
 * looked up by id through ObjectOf. A mismatch in kind, class name or range ends in FormatError.
 * Spend keeps one running total for the whole decoder, which bounds what a stream can make it
 * build.
 */
#include "base/object_graph/record_decoder.h"

#include <algorithm>

namespace ObjectGraph {
namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t mostDecodedBytes = 64 << 20;

// Turns a wrong alternative into FormatError, where std::get would throw an exception of another
// type.
template <class Wanted, class Variant>
const Wanted& As(const Variant& variant) {
    const auto* wanted = std::get_if<Wanted>(&variant);
    if (!wanted) throw FormatError("A member holds another kind of value.");
    return *wanted;
}

}  // namespace

void RecordDecoder::ReadPlain(const Value& value, bool& field) {
    field = As<bool>(value);
}

void RecordDecoder::ReadPlain(const Value& value, int& field) {
    const std::int64_t number = As<std::int64_t>(value);
    // The stream's integers arrive as 64 bits, so 2,147,483,648 is refused here instead of
    // wrapping to a negative int.
    if (!std::in_range<int>(number)) throw FormatError("A number is too large for its member.");
    field = static_cast<int>(number);
}

void RecordDecoder::ReadPlain(const Value& value, std::int64_t& field) {
    field = As<std::int64_t>(value);
}

void RecordDecoder::ReadPlain(const Value& value, float& field) {
    field = static_cast<float>(As<double>(value));
}

void RecordDecoder::ReadPlain(const Value& value, double& field) {
    field = As<double>(value);
}

void RecordDecoder::ReadPlain(const Value& value, std::string& field) {
    if (std::holds_alternative<Null>(value)) return field.clear();
    const auto& text = As<std::string>(ObjectOf(value));
    // Charged before the copy, so a text over the limit is not duplicated first.
    Spend(text.size());
    field = text;
}

// Relies on values standing in the same order as the layout's members. Gives nullptr for an
// unknown name, and the first match if a name occurs twice.
const Value* RecordDecoder::FindMember(const Instance& instance, std::string_view name) {
    const std::vector<Member>& members = instance.layout->members;
    const auto member = std::ranges::find(members, name, &Member::name);
    return member != members.end() ? &instance.values[member - members.begin()] : nullptr;
}

const Value& RecordDecoder::RequiredMember(const Instance& instance, std::string_view name) {
    const Value* value = FindMember(instance, name);
    if (!value) throw FormatError("The member '" + std::string(name) + "' is missing.");
    return *value;
}

// A Null is not an ObjectId and throws, so callers that accept null must test for it beforehand.
const Object& RecordDecoder::ObjectOf(const Value& value) const {
    const auto found = graph.objects.find(As<ObjectId>(value));
    if (found == graph.objects.end()) throw FormatError("A reference leads nowhere.");
    return found->second;
}

const Instance& RecordDecoder::InstanceOf(const Value& value, const std::string& className) const {
    constexpr std::size_t longestNameShown = 80;
    const auto& instance = As<Instance>(ObjectOf(value));
    if (instance.layout->name != className) {
        // The found name comes from the stream and may be very long, so the message shows at most
        // 80 bytes of it.
        const std::string found = instance.layout->name.substr(0, longestNameShown);
        throw FormatError("Unable to cast object of type '" + found + "' to type '" + className + "'.");
    }
    return instance;
}

// An enumeration is stored as an instance of its own class with the number in the member
// "value__".
int RecordDecoder::EnumerationValue(const Value& value, const std::string& className) const {
    int number = 0;
    ReadPlain(RequiredMember(InstanceOf(value, className), "value__"), number);
    return number;
}

// Accepts a bare array or a list instance that wraps one. The span points into the graph and
// copies nothing.
std::span<const Value> RecordDecoder::ElementsOf(const Value& value) const {
    if (std::holds_alternative<Null>(value)) return {};
    const Object& object = ObjectOf(value);
    if (const auto* array = std::get_if<Elements>(&object)) return array->values;

    const auto& list = As<Instance>(object);
    const std::span<const Value> items = As<Elements>(ObjectOf(RequiredMember(list, "_items"))).values;
    const std::int64_t size = As<std::int64_t>(RequiredMember(list, "_size"));
    // Tested before the conversion to size_t below, which would turn -1 into a huge number that
    // min then hides.
    if (size < 0) throw FormatError("A length is negative.");
    // The backing array may have spare slots: 4 items with a _size of 3 yield the first 3. A _size
    // beyond the array is cut to the array.
    return items.first(std::min<std::size_t>(size, items.size()));
}

void RecordDecoder::Spend(std::size_t bytes) {
    spentBytes += bytes;
    if (spentBytes > mostDecodedBytes) throw FormatError("The stream describes too much data.");
}

}  // namespace ObjectGraph
