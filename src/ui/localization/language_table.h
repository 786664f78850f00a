// Reads a language's texts: {"items": [{"key": "...", "value": "..."}, ...]}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using LanguageTable = std::map<std::string, std::string, std::less<>>;

// None when the text is not JSON. A bad item, or a later one with the same key, is reported and left out.
std::optional<LanguageTable> ParseLanguageTable(std::string_view json);
