/*
 * Turns a text with tags into bare text and a list of spans that say how each range of it looks.
 * Parse works in three passes: FindTags collects whatever reads as a tag, KeepPairs drops those
 * without a partner, and a final walk copies the text between the remaining tags while a stack
 * holds the look in force. A dropped tag is no longer in the list, so that walk copies it like
 * ordinary characters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

enum class TagKind { Size, Color, Bold };

struct Tag {
    TagKind kind;
    bool closes = false;
    TextLook look;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool paired = false;
};

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr NamedColor namedColors[] = {
    {"black", 0x000000FF},  {"blue", 0x0000FFFF}, {"cyan", 0x00FFFFFF},  {"gray", 0x808080FF},
    {"green", 0x008000FF},  {"grey", 0x808080FF}, {"lime", 0x00FF00FF},  {"magenta", 0xFF00FFFF},
    {"orange", 0xFFA500FF}, {"red", 0xFF0000FF},  {"white", 0xFFFFFFFF}, {"yellow", 0xFFFF00FF},
};

// Fails unless the number takes up the entire text, so "26px" and an empty text are both refused.
template <class Number, class... Base>
std::optional<Number> ReadWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<float> ReadSize(std::string_view value) {
    const auto size = ReadWhole<double>(value);
    // from_chars also accepts "inf" and "nan", hence the test for a finite number.
    if (!size || !std::isfinite(*size) || *size <= 0) return std::nullopt;
    return static_cast<float>(std::min<double>(*size, RichText::largestSize));
}

std::optional<std::uint32_t> ReadColor(std::string_view value) {
    for (const NamedColor& color : namedColors) {
        if (color.name == value) return color.rgba;
    }
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);

    std::string digits;
    // Three or four digits are short for doubled ones: "F5A" becomes "FF55AA", then "FF55AAFF"
    // once full alpha is added. Five digits stay five and are refused below.
    for (const char digit : value) digits.append(value.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    return digits.size() == 8 ? ReadWhole<std::uint32_t>(digits, 16) : std::nullopt;
}

std::optional<Tag> ReadTag(std::string_view body) {
    if (body == "b") return Tag{.kind = TagKind::Bold, .look = {.bold = true}};
    if (body == "/b") return Tag{.kind = TagKind::Bold, .closes = true};
    if (body == "/size") return Tag{.kind = TagKind::Size, .closes = true};
    if (body == "/color") return Tag{.kind = TagKind::Color, .closes = true};

    // Without an '=' find gives npos, and adding one wraps to zero. The value is then the entire
    // body, which matches neither prefix.
    const std::string_view value = body.substr(body.find('=') + 1);
    if (body.starts_with("size=")) {
        if (const auto size = ReadSize(value)) return Tag{.kind = TagKind::Size, .look = {.size = size}};
    } else if (body.starts_with("color=")) {
        if (const auto color = ReadColor(value)) return Tag{.kind = TagKind::Color, .look = {.color = color}};
    }
    return std::nullopt;
}

std::vector<Tag> FindTags(std::string_view source) {
    std::vector<Tag> tags;
    for (auto begin = source.find('<'); begin != std::string_view::npos; begin = source.find('<', begin + 1)) {
        const auto last = source.find_first_of("<>", begin + 1);
        // Another '<' before the next '>' makes this one plain text, and the loop goes on to try
        // the other.
        if (last == std::string_view::npos || source[last] != '>') continue;
        if (auto tag = ReadTag(source.substr(begin + 1, last - begin - 1))) {
            tag->begin = begin;
            tag->end = last + 1;
            tags.push_back(*tag);
        }
    }
    return tags;
}

// A closing tag takes the nearest open tag of its kind; whatever was opened after that one is never closed.
void KeepPairs(std::vector<Tag>& tags) {
    // These point into the vector, so it must not change size before the loop is over.
    std::vector<Tag*> open;
    for (Tag& tag : tags) {
        if (!tag.closes) {
            open.push_back(&tag);
            continue;
        }
        const auto match =
            std::find_if(open.rbegin(), open.rend(), [&](Tag* other) { return other->kind == tag.kind; });
        if (match == open.rend()) continue;
        tag.paired = (*match)->paired = true;
        // If b and then size are opened and /b comes first, it takes b and drops size from the
        // open tags. A later /size finds no partner, and both size tags stay as text.
        open.erase(std::prev(match.base()), open.end());
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
}

TextLook Nested(const TextLook& outer, const TextLook& inner) {
    return {inner.size ? inner.size : outer.size, inner.color ? inner.color : outer.color, inner.bold || outer.bold};
}

void Append(RichText& rich, std::string_view text, const TextLook& look) {
    // Leaving out empty pieces, as between two adjacent tags, keeps every span at least one byte
    // long.
    if (text.empty()) return;
    rich.spans.push_back({rich.text.size(), rich.text.size() + text.size(), look});
    rich.text += text;
}

}  // namespace

RichText RichText::Parse(std::string_view source) {
    std::vector<Tag> tags = FindTags(source);
    KeepPairs(tags);

    RichText rich;
    std::vector<TextLook> looks(1);
    std::size_t position = 0;
    for (const Tag& tag : tags) {
        Append(rich, source.substr(position, tag.begin - position), looks.back());
        position = tag.end;
        if (tag.closes) {
            // The remaining pairs are properly nested, so the top of the stack was pushed by this
            // tag's partner, and the default look at the bottom stays.
            looks.pop_back();
        } else {
            looks.push_back(Nested(looks.back(), tag.look));
        }
    }
    Append(rich, source.substr(position), looks.back());
    return rich;
}

RichText RichText::Plain(std::string_view source) {
    RichText rich;
    Append(rich, source, {});
    return rich;
}
