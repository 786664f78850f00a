/*
 * Handles UTF-8 text by code point, with offsets and sizes counted in bytes. Decode is the base of
 * it: case mapping, stepping, trimming, UTF-16 counting and escaping all read characters through
 * it. A byte that starts no valid sequence counts as a character of size 1, so loops move forward
 * on broken input as well. Split, Join, Replace and EscapeUrl work on plain bytes instead.
 */
#include "base/text.h"

#include <algorithm>

#include <glib.h>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr std::size_t longestSequence = 4;

struct Character {
    char32_t codePoint;
    std::size_t size;
    bool valid = true;
};

// The offset must lie inside the text. A lone C3 at the end gives U+FFFD with size 1 and valid
// false, which sets it apart from a real U+FFFD of size 3.
Character Decode(std::string_view text, std::size_t offset) {
    const auto first = static_cast<unsigned char>(text[offset]);
    if (first < 0x80) return {first, 1};
    const std::size_t available = std::min(longestSequence, text.size() - offset);
    const gunichar codePoint = g_utf8_get_char_validated(text.data() + offset, static_cast<gssize>(available));
    // GLib reports broken and cut-off sequences as values that are no code points, so this one
    // test catches both.
    if (!g_unichar_validate(codePoint)) return {replacementCharacter, 1, false};
    return {codePoint, static_cast<std::size_t>(g_unichar_to_utf8(codePoint, nullptr))};
}

// Maps one code point to one code point, so no character grows into two, though its size in bytes
// may change. Invalid bytes are copied as they are.
std::string MapCharacters(std::string_view text, gunichar (*map)(gunichar)) {
    std::string mapped;
    for (std::size_t offset = 0; offset < text.size();) {
        const Character character = Decode(text, offset);
        mapped += character.valid ? ToUtf8(map(character.codePoint)) : std::string(1, text[offset]);
        offset += character.size;
    }
    return mapped;
}

constexpr std::string_view hexDigits = "0123456789ABCDEF";

std::string Hex(char32_t value, int digits) {
    std::string text(digits, '0');
    // Fills from the right and drops what does not fit: 0xE9 with 4 digits gives 00E9.
    for (int digit = digits - 1; digit >= 0; --digit, value >>= 4) text[digit] = hexDigits[value & 15];
    return text;
}

// Characters that move the cursor, change the direction of what follows or do not show.
bool IsLayout(char32_t codePoint) {
    switch (g_unichar_type(codePoint)) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR: return true;
        default: return false;
    }
}

std::string EscapeOf(const Character& character, char byte) {
    switch (character.codePoint) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    // Must precede the tests on the code point, or a broken byte would appear as U+FFFD and its
    // value would be lost.
    if (!character.valid) return "\\x" + Hex(static_cast<unsigned char>(byte), 2);
    if (character.codePoint < 0x80) return "\\x" + Hex(character.codePoint, 2);
    return character.codePoint > 0xFFFF ? "\\U" + Hex(character.codePoint, 8) : "\\u" + Hex(character.codePoint, 4);
}

// Code points above U+FFFF need a surrogate pair in UTF-16.
std::size_t Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, g_unichar_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, g_unichar_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The exact comparison comes first and spares equal texts two conversions.
    return a == b || ToLower(a) == ToLower(b);
}

// Removes Unicode spaces as whole code points. Invalid bytes read as U+FFFD, which is no space, so
// trimming stops at them.
std::string Trim(std::string_view text) {
    while (!text.empty() && g_unichar_isspace(CodePointAt(text, 0))) text.remove_prefix(NextCodePoint(text, 0));
    while (!text.empty()) {
        const std::size_t last = PreviousCodePoint(text, text.size());
        if (!g_unichar_isspace(CodePointAt(text, last))) break;
        text = text.substr(0, last);
    }
    return std::string(text);
}

// Gives one piece more than there are separators: "a,,b" yields "a", "" and "b", and an empty text
// yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) joined.append(i == 0 ? "" : separator).append(pieces[i]);
    return joined;
}

// Scans once from left to right and does not search the inserted text: replacing "aa" with "b" in
// "aaa" gives "ba".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty search text matches at 0 without consuming anything, so the loop would not end
    // without this test.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::size_t NextCodePoint(std::string_view text, std::size_t offset) {
    return offset < text.size() ? offset + Decode(text, offset).size : text.size();
}

// Tries the longest sequence first and accepts it only if it ends exactly at the offset. In "aé",
// from offset 3, three bytes back decodes as "a" with size 1 and fails; two bytes back fits and
// gives 1. If nothing fits, it steps back one byte.
std::size_t PreviousCodePoint(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    for (std::size_t size = std::min(longestSequence, offset); size > 1; --size) {
        if (Decode(text, offset - size).size == size) return offset - size;
    }
    return offset > 0 ? offset - 1 : 0;
}

char32_t CodePointAt(std::string_view text, std::size_t offset) {
    return offset < text.size() ? Decode(text, offset).codePoint : replacementCharacter;
}

std::string ToUtf8(char32_t codePoint) {
    char bytes[longestSequence];
    // Surrogates such as 0xD800 and values above 0x10FFFF are written as U+FFFD.
    const int size = g_unichar_to_utf8(g_unichar_validate(codePoint) ? codePoint : replacementCharacter, bytes);
    return std::string(bytes, size);
}

// Each invalid byte turns into the three bytes of U+FFFD, so the result can be longer than the
// input.
std::string ToValidUtf8(std::string_view text) {
    std::string valid;
    for (std::size_t offset = 0; offset < text.size(); offset = NextCodePoint(text, offset)) {
        valid += ToUtf8(CodePointAt(text, offset));
    }
    return valid;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = NextCodePoint(text, offset)) {
        length += Utf16Units(CodePointAt(text, offset));
    }
    return length;
}

// Keeps whole characters only: a letter followed by U+1F600 needs 3 units, so a limit of 2 leaves
// just the letter.
std::string CutToUtf16Length(std::string_view text, std::size_t length) {
    std::size_t end = 0;
    for (std::size_t used = 0; end < text.size(); end = NextCodePoint(text, end)) {
        used += Utf16Units(CodePointAt(text, end));
        // Leaves before end moves on, so the character that exceeds the limit stays out.
        if (used > length) break;
    }
    return std::string(text.substr(0, end));
}

// Valid visible characters, including those beyond ASCII, pass through unchanged.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (std::size_t offset = 0; offset < text.size();) {
        const Character character = Decode(text, offset);
        const bool isPlain = character.valid && character.codePoint != '"' && character.codePoint != '\\' &&
                             !IsLayout(character.codePoint);
        escaped += isPlain ? std::string(text.substr(offset, character.size)) : EscapeOf(character, text[offset]);
        offset += character.size;
    }
    return escaped;
}

// Works per byte, so "é" becomes %C3%A9 and a space %20.
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // The unsigned copy matters because a char may be negative, which would spoil the index into
    // hexDigits.
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (g_ascii_isalnum(byte) || Contains("-._~", {&character, 1})) {
            escaped += character;
        } else {
            escaped += {'%', hexDigits[byte >> 4], hexDigits[byte & 15]};
        }
    }
    return escaped;
}
