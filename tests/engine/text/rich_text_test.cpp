/*
 * Checks how tagged text is parsed into plain text plus spans, each with a start and a look. Tags
 * that form a proper pair vanish from the text and change the look between them, while anything
 * malformed stays visible as typed.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace {

TEST(RichText, NestedTagsCombineAndEndInTurn) {
    const RichText rich = RichText::Parse("a<size=30>b<color=#FF5A7A80><b>c</b><size=8>d</size></color>e</size>f");

    ASSERT_EQ(rich.text, "abcdef");
    // Closing a tag restores the look around it: d keeps the color but loses bold, and e falls
    // back from size 8 to 30. Each letter has its own look, so span i begins at index i.
    const std::vector<TextLook> expected{{},
                                         {.size = 30},
                                         {.size = 30, .color = 0xFF5A7A80, .bold = true},
                                         {.size = 8, .color = 0xFF5A7A80},
                                         {.size = 30},
                                         {}};
    ASSERT_EQ(rich.spans.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rich.spans[i].begin, i);
        EXPECT_EQ(rich.spans[i].look, expected[i]) << rich.text[i];
    }
}

TEST(RichText, ReadsEveryFormOfColorAndCapsTheSize) {
    const auto lookOf = [](const char* source) { return RichText::Parse(source).spans.at(0).look; };
    EXPECT_EQ(lookOf("<color=#ffcc00>x</color>").color, 0xFFCC00FF);
    // Short forms double each digit, so fc0 becomes FFCC00, and a missing alpha counts as FF.
    EXPECT_EQ(lookOf("<color=#fc0>x</color>").color, 0xFFCC00FF);
    EXPECT_EQ(lookOf("<color=red>x</color>").color, 0xFF0000FF);
    // Too many digits for a 64-bit integer, yet the size is capped and the tag not refused.
    EXPECT_EQ(lookOf("<size=99999999999999999999>x</size>").size, RichText::largestSize);
}

TEST(RichText, ShowsWhatIsNotAWellFormedPairAsText) {
    for (const char* source : {"<i>x</i>", "1 < 2 > 0", "<b>open", "closed</b>", "<size=>x</size>", "<size=-4>x</size>",
                               "<size=nan>x</size>", "<size=12px>x</size>", "<color=#12345>x</color>",
                               "<color=#GGGGGG>x</color>", "<size=12", "<>"}) {
        EXPECT_EQ(RichText::Parse(source).text, source);
    }
    EXPECT_EQ(RichText::Parse("<<b>x</b>>").text, "<x>");
    // The pairs cross: closing b leaves the size tag without a partner inside it, so both size
    // tags are shown as text.
    EXPECT_EQ(RichText::Parse("<b><size=9>x</b></size>").text, "<size=9>x</size>");
}

}  // namespace
