// Numbers as text and back, the same in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// In a pattern such as "0.00", "#00" or "0.##", "0" is a digit that always shows and "#" one that shows when it
// matters. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(std::integral auto value, std::string_view pattern) {
    return FormatNumber(static_cast<double>(value), pattern);
}

// Up to 7 significant digits for a float and 15 for a double: "0.12", "3", "1E-05", "NaN".
std::string ToText(float value);
std::string ToText(double value);

// "True" or "False" for a bool, the digits for any other integer.
std::string ToText(std::integral auto value) {
    if constexpr (std::same_as<decltype(value), bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

// The whole text, blanks around it apart, must be one finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
