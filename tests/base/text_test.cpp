#include "base/text.h"

#include <gmock/gmock.h>

namespace {

TEST(TextOperations, ChangesCaseBeyondAsciiAndKeepsBrokenBytes) {
    EXPECT_EQ(ToUpper("éя歌\xFFi"), "ÉЯ歌\xFFI");
    EXPECT_TRUE(EqualsIgnoreCase("Ódé", "óDÉ"));
    EXPECT_EQ(ToValidUtf8("a\xE6\xAD"), "a\uFFFD\uFFFD");
}

TEST(TextOperations, StepsOverWholeCharactersInBothDirections) {
    const std::string text = "aé歌\xFF🎵";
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
    EXPECT_EQ(Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(Replace("a", "", "x"), "a");
    EXPECT_EQ(EscapeUrl("a b+&=\né.~"), "a%20b%2B%26%3D%0A%C3%A9.~");
}

}  // namespace
