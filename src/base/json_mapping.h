// Records to and from JSON, field by field by name. It is slow to compile: include it from source files only.
#pragma once

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "base/record.h"

namespace JsonMapping {

// Throws std::runtime_error unless the text is a JSON object.
nlohmann::json ParseObject(std::string_view text);
std::string Print(const nlohmann::ordered_json& json);
// The double that prints with the float's own digits: 0.1, not 0.10000000149.
double Widen(float value);

template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (IsRecord<T>) {
        auto object = nlohmann::ordered_json::object();
        T::Fields([&](const char* name, auto member) { object[name] = Write(value.*member); });
        return object;
    } else if constexpr (IsShared<T>) {
        return value ? Write(*value) : nlohmann::ordered_json();
    } else if constexpr (IsSequence<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (std::same_as<T, float>) {
        return Widen(value);
    } else {
        return value;
    }
}

template <class T>
bool ReadNumber(const nlohmann::json& json, T& value) {
    if (!json.is_number()) return false;
    // A long double holds every 64-bit integer exactly.
    const auto number = json.get<long double>();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(number);
    return true;
}

// False, with the value untouched, when the JSON is of another kind.
template <class T>
bool Read(const nlohmann::json& json, T& value) {
    if constexpr (IsRecord<T>) {
        if (!json.is_object()) return false;
        T::Fields([&](const char* name, auto member) {
            if (const auto found = json.find(name); found != json.end()) Read(*found, value.*member);
        });
    } else if constexpr (IsShared<T>) {
        auto record = std::make_shared<typename T::element_type>();
        if (!Read(json, *record)) return false;
        value = std::move(record);
    } else if constexpr (IsSequence<T>) {
        if (!json.is_array()) return false;
        value.clear();
        for (const nlohmann::json& item : json) {
            if (typename T::value_type element{}; Read(item, element)) value.push_back(std::move(element));
        }
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadNumber(json, number)) return false;
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        if (std::same_as<T, bool> ? !json.is_boolean() : !json.is_string()) return false;
        json.get_to(value);
    } else {
        return ReadNumber(json, value);
    }
    return true;
}

}  // namespace JsonMapping

// Compact, with the fields in their listed order and enumerations as numbers.
template <IsRecord T>
std::string ToJson(const T& record) {
    return JsonMapping::Print(JsonMapping::Write(record));
}

// Fields that are missing or of another kind keep their defaults. Throws std::runtime_error unless the text is a JSON
// object.
template <IsRecord T>
T FromJson(std::string_view text) {
    T record{};
    JsonMapping::Read(JsonMapping::ParseObject(text), record);
    return record;
}
