/*
 * Checks text operations on UTF-8 that may contain broken bytes. Such a byte counts as a character
 * of its own, so stepping and measuring do not stall on it or swallow its neighbours.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace {

TEST(TextOperations, ChangesCaseBeyondAsciiAndKeepsBrokenBytes) {
    EXPECT_EQ(ToUpper("éя歌\xFFi"), "ÉЯ歌\xFFI");
    EXPECT_TRUE(EqualsIgnoreCase("Ódé", "óDÉ"));
    // E6 AD begins a character of three bytes; each stray byte gets its own replacement mark.
    EXPECT_EQ(ToValidUtf8("a\xE6\xAD"), "a\uFFFD\uFFFD");
}

TEST(TextOperations, StepsOverWholeCharactersInBothDirections) {
    const std::string text = "aé歌\xFF🎵";
    // The characters take 1, 2, 3, 1 and 4 bytes. In UTF-16 the last needs two units, hence a
    // length of 6, and a cut at 5 drops it whole and keeps 7 bytes.
    const std::size_t starts[] = {0, 1, 3, 6, 7, 11};
    for (std::size_t i = 1; i < std::size(starts); ++i) {
        EXPECT_EQ(NextCodePoint(text, starts[i - 1]), starts[i]);
        EXPECT_EQ(PreviousCodePoint(text, starts[i]), starts[i - 1]);
    }
    EXPECT_EQ(Utf16Length(text), 6u);
    EXPECT_EQ(CutToUtf16Length(text, 5), text.substr(0, 7));
    EXPECT_EQ(CutToUtf16Length(text, 6), text);
}

TEST(TextOperations, TrimsSplitsReplacesAndEscapes) {
    EXPECT_EQ(Trim("\u3000 a b\r\n"), "a b");
    EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
    // Text that was put in is not searched again, or this would never end.
    EXPECT_EQ(Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(Replace("a", "", "x"), "a");
    EXPECT_EQ(EscapeUrl("a b+&=\né.~"), "a%20b%2B%26%3D%0A%C3%A9.~");
}

TEST(TextOperations, EscapesWhatWouldBreakOrHideALogLineAndKeepsTheRest) {
    using namespace std::string_literals;
    // A NUL, a terminal's colour, quotes, line ends, DEL, a C1 control, a turn to right-to-left, a line separator, a
    // stray byte, then letters of any script.
    const std::string text = "a\0b\x1b[31m\"\\\r\n\t\x7f\u0085\u202E\u2028\xff é日🎵"s;
    EXPECT_EQ(Escaped(text), R"(a\x00b\x1B[31m\"\\\r\n\t\x7F\u0085\u202E\u2028\xFF é日🎵)");
}

}  // namespace
