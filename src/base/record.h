// A record is a plain struct that lists its fields once, for JSON and the save file to read:
//
//     static void Fields(auto&& field) {
//         field("id", &Gift::id);
//         field("value", &Gift::value);
//     }
//
// A field is a bool, an integer, a float, a text, an enumeration, a record, a shared record, or a vector of those.
// Records that go into a save file also have a `recordName`, and their enumerations an `EnumerationName()`.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

// A vector that a save file holds as an array, where any other is a list.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

struct IgnoreField {
    void operator()(const char* /*name*/, auto /*member*/) const {}
};

template <class T>
concept IsRecord = requires {
    T::Fields(IgnoreField());
};

template <class T>
concept IsShared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept IsSequence = std::derived_from<T, std::vector<typename T::value_type>>;

template <class T>
concept IsArray = std::same_as<T, Array<typename T::value_type>>;
