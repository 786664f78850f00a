/*
 * Checks, prints and widens values for the templates of the header, turning the library's parse
 * failures into std::runtime_error.
 */
#include "base/json_mapping.h"

#include <fmt/format.h>

#include "base/number_format.h"

namespace JsonMapping {

nlohmann::json ParseObject(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        throw std::runtime_error(std::string("JSON parse error: ") + failure.what());
    }
    if (!json.is_object()) throw std::runtime_error("JSON must represent an object.");
    return json;
}

std::string Print(const nlohmann::ordered_json& json) {
    // Invalid UTF-8 comes out as U+FFFD instead of making dump throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double Widen(float value) {
    // NaN and infinities do not parse, so they come back as they are.
    return ParseDouble(fmt::to_string(value)).value_or(value);
}

}  // namespace JsonMapping
