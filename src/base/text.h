// Operations on UTF-8 text. Bytes that are not valid UTF-8 are tolerated, and count as one character each.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Character by character and the same in every locale, so that ids and keys compare alike everywhere.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Without the white space at both ends.
std::string Trim(std::string_view text);
// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The byte offset of the character after or before the one at `offset`; they stop at the ends of the text.
std::size_t NextCodePoint(std::string_view text, std::size_t offset);
std::size_t PreviousCodePoint(std::string_view text, std::size_t offset);
// U+FFFD for an invalid byte.
char32_t CodePointAt(std::string_view text, std::size_t offset);
std::string ToUtf8(char32_t codePoint);
// Invalid bytes become U+FFFD.
std::string ToValidUtf8(std::string_view text);

// Outside services count their length limits in UTF-16 units.
std::size_t Utf16Length(std::string_view text);
// The longest start of the text within that many UTF-16 units; it never ends inside a character.
std::string CutToUtf16Length(std::string_view text, std::size_t length);

// The text on one line as it is, for a log: a quote, a backslash, a control or layout character and a byte that is not
// UTF-8 become escapes such as \", \\, \n, \x00 and \u202E.
std::string Escaped(std::string_view text);

// Percent-encodes everything but letters, digits and "-._~"; a blank becomes "%20".
std::string EscapeUrl(std::string_view text);
