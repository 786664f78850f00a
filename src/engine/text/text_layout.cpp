/*
 * Fits a text into a box and translates between the box, whose y runs up, and the shaped lines,
 * whose y runs down. The text is shaped at the reference size; trying another font size changes
 * just the scale and, for wrapped text, the line breaks. Lines settles on size, breaks and
 * ellipsis while it is constructed, and TextLayout's methods then read that result. A box side of
 * zero or less sets no limit.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_painter.h"

namespace {

constexpr float smallestSize = 1e-3f;
constexpr int shrinkSearchSteps = 5;
// The blank above and below a line, as a share of the size, may stick out of the box.
constexpr float blankShare = ShapedText::lineHeight - 1;
// Forgives the rounding in a box that was measured from this very text.
constexpr float slack = 1.001f;

TextStyle WithSaneSize(TextStyle style) {
    style.size = std::fmin(std::fmax(style.size, smallestSize), RichText::largestSize);
    return style;
}

}  // namespace

struct TextLayout::Lines {
    Lines(std::string_view text, const TextStyle& style, Vec2 box)
        : shaped(text, style), style(style), box(box), size(style.size) {
        if (Shrinks()) Shrink();
        // The size has to be settled first, as it decides the room for wrapping. The search may
        // have tried another size last, so the lines are broken again at the final one, now also
        // inside a word that is too long for a line.
        if (Wraps()) shaped.Wrap(RoomAcross(), ShapedText::Breaks::Anywhere);
        if (Shrinks() && box.x > 0 && !Fits()) shaped.Ellipsize(RoomAcross(), Wraps() ? LinesThatFit() : 1);
    }

    bool Wraps() const { return style.wrap && box.x > 0; }
    bool Shrinks() const { return style.minSize > 0; }
    // The box's units to one reference pixel.
    float Scale() const { return size / ShapedText::referenceSize; }
    float RoomAcross() const { return box.x * slack / Scale(); }

    // How many times larger the text could be, if its lines stayed as they are.
    float Headroom() const {
        // The blank is forgiven in the height: one line of size 20 is 24.2 tall but needs 20.
        const Vec2 needed = shaped.Size() * Scale() - Vec2(0, size * blankShare);
        const auto ratio = [](float room, float need) { return room > 0 && need > 0 ? room / need : INFINITY; };
        return std::min(ratio(box.x, needed.x), ratio(box.y, needed.y));
    }

    // One slack is for lines that RoomAcross lets run slightly over the box, the other for
    // rounding.
    bool Fits() const { return Headroom() * slack * slack >= 1; }

    bool FitsWrappedAt(float candidate) {
        size = candidate;
        // A word too long for the line sticks out and fails the test, so the search prefers a
        // smaller size to a split word.
        shaped.Wrap(RoomAcross(), ShapedText::Breaks::BetweenWords);
        return Fits();
    }

    void Shrink() {
        float fitting = std::min(style.minSize, style.size);
        if (!Wraps()) {
            // Without wrapping, width and height scale with the size, so one step is enough: a
            // line of size 40 that is twice too wide becomes 20, if the minimum permits.
            size = std::clamp(size * Headroom(), fitting, style.size);
            return;
        }
        float tooLarge = style.size;
        if (FitsWrappedAt(tooLarge)) return;
        // `tooLarge` has failed, while `fitting` has passed or is the untested minimum. Five
        // halvings narrow a gap of 32 to 1.
        for (int step = 0; step < shrinkSearchSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (FitsWrappedAt(middle) ? fitting : tooLarge) = middle;
        }
        size = fitting;
    }

    int LinesThatFit() const {
        const auto fitting = std::ranges::count_if(shaped.Lines(), [&](const ShapedText::Line& line) {
            return box.y <= 0 || line.Bottom() * Scale() - size * blankShare <= box.y;
        });
        return std::max(1, static_cast<int>(fitting));
    }

    Vec2 TopLeft() const {
        const Vec2 spare = box - shaped.Size() * Scale();
        // With a box 100 high, a text of 60 and half the spare room before it, the top lies at 80.
        return {spare.x * ShareBefore(style.align), box.y - spare.y * ShareBefore(style.verticalAlign)};
    }

    Vec2 ToBox(Vec2 point) const { return TopLeft() + Vec2(point.x, -point.y) * Scale(); }
    Vec2 FromBox(Vec2 point) const { return (point - TopLeft()) / Vec2(Scale(), -Scale()); }

    ShapedText shaped;
    TextStyle style;
    Vec2 box;
    float size;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : lines(std::make_unique<Lines>(text, WithSaneSize(style), box)) {}
// Defined here, where Lines is complete, because unique_ptr needs that to delete it.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const {
    return lines->shaped.Size() * lines->Scale();
}

int TextLayout::LineCount() const {
    return static_cast<int>(lines->shaped.Lines().size());
}

float TextLayout::FittedSize() const {
    return lines->size;
}

bool TextLayout::Overflows() const {
    return !lines->shaped.Text().empty() && (!lines->Fits() || lines->shaped.IsEllipsized());
}

int TextLayout::MissingGlyphs() const {
    return lines->shaped.MissingGlyphs();
}

bool TextLayout::HasColors() const {
    return lines->shaped.HasColors();
}

Rect TextLayout::CaretAt(std::size_t byteIndex) const {
    const auto& all = lines->shaped.Lines();
    const auto index = static_cast<int>(std::min(byteIndex, lines->shaped.Text().size()));
    const auto startOf = [](const ShapedText::Line& line) { return line.pango->start_index; };
    // The first line starts at 0, so there is a line before the bound. An index right at a wrap
    // belongs to the lower line.
    const ShapedText::Line& line = *std::prev(std::ranges::upper_bound(all, index, {}, startOf));

    int across = 0;
    pango_layout_line_index_to_x(line.pango, index, FALSE, &across);
    const float x = line.left + FromPangoUnits(across);
    return Rect::Between(lines->ToBox({x, line.Bottom()}), lines->ToBox({x, line.top}));
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
    const auto& all = lines->shaped.Lines();
    const Vec2 at = lines->FromBox(point);
    // The last line is left out of the search, so a point below all the lines ends up on it.
    const auto line = std::find_if(all.begin(), all.end() - 1, [&](const auto& each) { return at.y < each.Bottom(); });

    int index = 0;
    int charactersAfter = 0;
    pango_layout_line_x_to_index(line->pango, ToPangoUnits(at.x - line->left), &index, &charactersAfter);
    const char* text = lines->shaped.Text().data();
    // Pango gives the start of the character and how many characters to step past when the point
    // is on its far half.
    return g_utf8_offset_to_pointer(text + index, charactersAfter) - text;
}

TextRaster TextLayout::Rasterize(float pixelsPerUnit, Color color) const {
    return PaintText(lines->shaped, lines->TopLeft(), lines->Scale(), pixelsPerUnit, color);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    return TextLayout(text, style, {width, 0}).Size();
}
