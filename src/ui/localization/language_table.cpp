/*
 * Turns JSON text into a map from key to text, one item at a time.
 */
#include "ui/localization/language_table.h"

#include <nlohmann/json.hpp>

#include "data/debug_mode.h"

namespace {

void AddItem(LanguageTable& table, const nlohmann::json& item) {
    // Caught for each item, so that one without a key, or with a value that is not a string, does
    // not cost the rest. A missing value gives an empty text.
    try {
        const auto key = item.at("key").get<std::string>();
        if (!table.emplace(key, item.value("value", "")).second) DebugMode::LogError(key + " is EXIT");
    } catch (const nlohmann::json::exception& failure) {
        DebugMode::LogError(std::string("[LocalizationHelper] SetLocalized: ") + failure.what());
    }
}

}  // namespace

std::optional<LanguageTable> ParseLanguageTable(std::string_view json) {
    const auto data = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (data.is_discarded()) return std::nullopt;

    LanguageTable table;
    const auto items = data.find("items");
    // Valid JSON without an items array gives an empty table, not none, so LoadTable counts it as
    // found.
    if (items == data.end() || !items->is_array()) return table;
    for (const nlohmann::json& item : *items) AddItem(table, item);
    return table;
}
