/*
 * Measures, lays out and paints text, and checks sizes, fitting into a box, caret positions, glyph
 * coverage and the limits of the painted picture. Tests compare measurements with each other and
 * whole pictures pixel for pixel, which avoids stored reference images. Shared state is emptied
 * after each test so that nothing kept there reaches the next.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "base/shared_state.h"
#include "engine/text/fonts.h"
#include "engine/text/icons.h"

namespace {

// Needs text that leaves ink, because the texture is null for blank text and is dereferenced here.
Picture PictureOf(std::string_view text, const TextStyle& style = {}) {
    return *TextLayout(text, style).Rasterize(2, Color::White()).texture;
}

// Counts pixels that are not fully transparent over the whole height. The end column is excluded.
int CountInk(const Picture& picture, int fromColumn, int toColumn) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = fromColumn; x < toColumn; ++x) count += picture.At(x, y).a > 0 ? 1 : 0;
    }
    return count;
}

class TextLayoutTest : public testing::Test {
    void TearDown() override { EmptySharedState(); }
};

TEST_F(TextLayoutTest, MeasuresFollowTheStyleAndTheTags) {
    const Vec2 plain = MeasureText("Velvet", {.size = 20});
    // Size 0.4 is a fiftieth of 20, so widths must scale without rounding to whole sizes.
    EXPECT_NEAR(MeasureText("Velvet", {.size = 0.4f}).x, plain.x / 50, 1e-3);
    EXPECT_NEAR(MeasureText("<size=40>Velvet</size>", {.size = 20}).x, plain.x * 2, 0.5);
    // A line of half the size adds half a line height, giving 0.5 + 1.
    EXPECT_NEAR(MeasureText("<size=10>a</size>\nb", {.size = 20}).y, plain.y * 1.5, 0.01);
    // The first line counts once and the spacing applies to the step to the second: 1 + 2.
    EXPECT_NEAR(MeasureText("a\nb", {.size = 20, .lineSpacing = 2}).y, plain.y * 3, 0.01);
    EXPECT_GT(MeasureText("<b>Velvet</b>", {.size = 20}).x, plain.x);
    // Spacing is a share of the size: 0.1 of 20 is 2 per letter, which over the five gaps of the
    // word already gives 10.
    EXPECT_GT(MeasureText("Velvet", {.size = 20, .letterSpacing = 0.1f}).x, plain.x + 9);
    EXPECT_EQ(MeasureText("日本", {.size = 20}).y, plain.y);
}

TEST_F(TextLayoutTest, ShrinksRatherThanBreakAWordAndEndsInAnEllipsisAtItsSmallest) {
    const char* text = "Die Geschwindigkeitsbegrenzung gilt";
    const Vec2 box{200, 100};

    const TextLayout shrunk(text, {.size = 30, .wrap = true, .minSize = 10}, box);
    EXPECT_FALSE(shrunk.Overflows());
    // The longest word decides the size, and it has to fill between 190 and 200 of the box's
    // width.
    EXPECT_NEAR(MeasureText("Geschwindigkeitsbegrenzung", {.size = shrunk.FittedSize()}).x, box.x - 5, 5);

    // Without wrapping the text is too wide even at 25, so it is cut there and still reports that
    // it overflows.
    const TextLayout cut(text, {.size = 30, .minSize = 25}, box);
    EXPECT_TRUE(cut.Overflows());
    EXPECT_EQ(cut.FittedSize(), 25);
    EXPECT_EQ(cut.LineCount(), 1);
    EXPECT_LE(cut.Size().x, box.x + 1);

    EXPECT_TRUE(TextLayout(text, {.size = 30}, box).Overflows());
    // With no smaller size allowed, the long word itself has to be broken to stay inside.
    EXPECT_LE(TextLayout(text, {.size = 30, .wrap = true}, box).Size().x, box.x + 1);
    EXPECT_EQ(TextLayout("OK", {.size = 30, .minSize = 10}, box).FittedSize(), 30);
}

TEST_F(TextLayoutTest, FitsOnOneLineInTheBoxThatWasMeasuredForIt) {
    // Uneven sizes bring out rounding: a box exactly as wide as the measured text must not cause a
    // line break.
    for (const float size : {11.0f, 17.3f, 26.0f, 90.0f}) {
        const TextStyle style{.size = size, .wrap = true};
        const TextLayout layout("In the Hall of the Mountain King", style,
                                MeasureText("In the Hall of the Mountain King", style));
        EXPECT_EQ(layout.LineCount(), 1);
        EXPECT_FALSE(layout.Overflows());
    }
}

TEST_F(TextLayoutTest, AClickAtACaretFindsThatCaret) {
    const TextLayout layout("aé日\n<b>", {.align = TextAlign::Right, .richText = false}, {300, 100});
    // Indexes are byte offsets at the starts of characters: é takes two bytes and 日 three, so the
    // line break is at 6. The tag is plain text here, and 10 is the end.
    for (const std::size_t index : {0, 1, 3, 6, 7, 8, 10}) {
        EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center()), index);
    }
    EXPECT_NEAR(layout.CaretAt(6).min.x, 300, 0.1);
    // The y axis points up, so this lies above and left of the text and gives its start.
    EXPECT_EQ(layout.IndexAt({-999, 999}), 0);
    EXPECT_EQ(layout.IndexAt({999, -999}), 10);

    const TextLayout empty("", {.align = TextAlign::Left}, {300, 100});
    EXPECT_EQ(empty.IndexAt({50, 50}), 0);
    // An index past the end is held to the last caret, which empty text has too, at half the box's
    // height.
    EXPECT_NEAR(empty.CaretAt(5).Center().y, 50, 0.1);
}

TEST_F(TextLayoutTest, HasAGlyphForEveryScriptAndIconOfTheGame) {
    EXPECT_EQ(TextLayout("Ärger ñ ç Русский Tiếng Việt 日本語 한국어 简体 繁體", {}).MissingGlyphs(), 0);
    // A private code point without a glyph shows that missing ones really are counted.
    EXPECT_EQ(TextLayout("a\U000F0123", {}).MissingGlyphs(), 1);
    EXPECT_EQ(PictureOf("\uE1F6"), PictureOf(Icon::Lock));
    // Inter has a glyph of its own here, which is not one size wide.
    EXPECT_NEAR(MeasureText(Icon::Pause, {.size = 20}).x, 20, 0.01);
}

TEST_F(TextLayoutTest, TheLanguageChoosesTheShapesOfSharedCharacters) {
    const auto inLanguage = [](const char* tag) {
        Fonts::SetLanguage(tag);
        return PictureOf("直骨。");
    };
    EXPECT_NE(inLanguage("ja-JP"), inLanguage("zh-cn"));
    EXPECT_NE(inLanguage("ja-JP"), inLanguage("zh-tw"));
    EXPECT_NE(inLanguage("zh-cn"), inLanguage("zh-tw"));
    EXPECT_EQ(inLanguage("ja-JP"), inLanguage("ja"));
}

TEST_F(TextLayoutTest, PaintsALongLineToItsEndWithinAClearMargin) {
    const Picture picture = PictureOf(std::string(60, 'W'));
    EXPECT_GT(CountInk(picture, picture.Width() - 20, picture.Width()), 50);
    // The outermost column on both sides stays clear.
    EXPECT_EQ(CountInk(picture, 0, 1) + CountInk(picture, picture.Width() - 1, picture.Width()), 0);
}

TEST_F(TextLayoutTest, SurvivesBrokenAndAbsurdInput) {
    // The length is passed because the bytes include a zero, which would otherwise end the string.
    // FF never occurs in UTF-8, and C3 lacks the byte that must follow it.
    for (const std::string& text : {std::string("\xFF\xC3(\0x", 5), "<size=300>" + std::string(500, 'W') + "</size>"}) {
        for (const float size : {0.0f, 1e9f, NAN}) {
            const TextRaster raster = TextLayout(text, {.size = size}).Rasterize(4, Color::White());
            ASSERT_TRUE(raster.texture);
            EXPECT_LE(std::max(raster.texture->Width(), raster.texture->Height()), 4096);
        }
    }
    EXPECT_FALSE(TextLayout(" \n", {}).Rasterize(1, Color::White()).texture);
}

}  // namespace
