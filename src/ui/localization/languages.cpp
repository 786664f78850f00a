/*
 * Matches a system locale to one of the game's language codes by its language part alone, except
 * for Chinese, where the script decides. The same codes name the text tables and yield the font
 * tags.
 */
#include "ui/localization/languages.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace Languages {
namespace {

constexpr const char* simplifiedChinese = "zh-Hans";
constexpr const char* traditionalChinese = "zh-Hant";

// The count must match the entries: too few would leave blank languages at the end, which the
// language switch would reach.
constexpr std::array<LocalizationCode, 12> languages{{
    {english, "English"},
    {"de-DE", "Deutsch"},
    {"es-ES", "Español"},
    {"fr-FR", "Français"},
    {"id-ID", "Indonesian"},
    {"ja-JP", "日本"},
    {"ko-KR", "한국어"},
    {"pt-BR", "Português"},
    {"ru-RU", "Русский"},
    {"vi-VN", "Tiếng Việt"},
    {simplifiedChinese, "中国"},
    {traditionalChinese, "中國"},
}};

std::string LanguageOf(std::string_view locale) {
    // Without a separator the whole locale is taken, so "de_AT.UTF-8" and "de" both give "de".
    return ToLower(locale.substr(0, locale.find_first_of("_-.@")));
}

bool WritesTraditionalChinese(std::string_view locale) {
    constexpr std::array marks{"Hant", "TW", "HK", "MO"};
    // A named script outweighs the region: "zh-Hans-HK" is simplified, though "zh_HK" is
    // traditional.
    return !Contains(locale, "Hans") &&
           std::ranges::any_of(marks, [locale](const char* mark) { return Contains(locale, mark); });
}

}  // namespace

std::span<const LocalizationCode> All() {
    return languages;
}

std::string CodeForLocale(std::string_view locale) {
    const std::string spoken = LanguageOf(locale);
    // Chinese is settled before the loop, which would stop at the first "zh" entry and never reach
    // the traditional one.
    if (spoken == "zh") return WritesTraditionalChinese(locale) ? traditionalChinese : simplifiedChinese;
    for (const LocalizationCode& language : languages) {
        if (LanguageOf(language.code) == spoken) return std::string(language.code);
    }
    return english;
}

std::string FontTag(std::string_view code) {
    // The language part alone would be "zh" for both scripts, so each has a tag of its own. Other
    // codes shorten, as "pt-BR" to "pt".
    if (code == simplifiedChinese) return "zh-cn";
    if (code == traditionalChinese) return "zh-tw";
    return LanguageOf(code);
}

}  // namespace Languages
