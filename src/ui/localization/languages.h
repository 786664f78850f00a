// The languages that the game speaks, and how the system and the text engine name them.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct LocalizationCode {
    std::string_view code;
    std::string_view name;
};

namespace Languages {

inline constexpr const char* english = "en-UK";

// In the order of the language switch.
std::span<const LocalizationCode> All();

// For a locale such as "de_AT.UTF-8" or "zh_TW"; English for a language that the game does not speak.
std::string CodeForLocale(std::string_view locale);
// The tag under which the fonts choose their shapes.
std::string FontTag(std::string_view code);

}  // namespace Languages
