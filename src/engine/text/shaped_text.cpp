/*
 * Shapes a text with Pango and works out where its lines and runs stand. The constructor repairs
 * and parses the source, turns spans and icons into Pango attributes and makes a first
 * arrangement; Wrap and Ellipsize change the limits and arrange again. ArrangeLines places the
 * lines by fixed metrics, and Runs turns them into glyphs with starting points for painting. Lines
 * and runs borrow pointers from the layout, so those taken earlier must not be used after another
 * Wrap or Ellipsize.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/icons.h"

namespace {

// Only the first family is named: the language then decides which fonts fill in for the other scripts.
constexpr const char* textFamily = "Inter";
constexpr const char* iconFamily = "Material Icons";
// An icon stands on the baseline and is one size tall; lowered by this share, it is centred on the capitals.
constexpr float iconDrop = 0.136f;
constexpr float largestSizeRatio = 16;

RichText ReadText(std::string_view source, bool hasTags) {
    // An empty view may hold a null pointer, which g_utf8_make_valid does not accept.
    if (source.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(source.data(), static_cast<gssize>(source.size())), g_free);
    return hasTags ? RichText::Parse(valid.get()) : RichText::Plain(valid.get());
}

// The range is in bytes and excludes the one at `end`. Pango takes ownership of the attribute and
// lets it replace those of its type within the range, so a later call wins over an earlier one.
void Insert(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_change(attributes, attribute);
}

void SetFont(PangoLayout* layout, FontWeight weight) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, textFamily);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
    pango_font_description_set_absolute_size(font, ShapedText::referenceSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

float WidthOf(const PangoLayoutLine& line) {
    float width = 0;
    for (const GSList* link = line.runs; link; link = link->next) {
        width += FromPangoUnits(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(link->data)->glyphs));
    }
    return width;
}

}  // namespace

int ToPangoUnits(float length) {
    constexpr float longest = 1e6f;
    // The limit keeps the product within an int: 1e6 times Pango's 1024 units is 1,024,000,000.
    // fmax passes over a NaN, which therefore comes out as the lower bound.
    return static_cast<int>(std::fmin(std::fmax(length, -longest), longest) * PANGO_SCALE);
}

ShapedText::ShapedText(std::string_view source, const TextStyle& style)
    : rich(ReadText(source, style.richText)), style(style), layout(pango_layout_new(SharedPangoContext())) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    if (style.letterSpacing != 0) {
        const int spacing = ToPangoUnits(style.letterSpacing * referenceSize);
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(spacing));
    }
    ApplyLooks(attributes);
    // Icons come after the looks so that their normal weight overrides a bold tag, and before the
    // text is handed to Pango because their characters are exchanged inside `rich.text`.
    ApplyIcons(attributes);

    SetFont(layout.get(), style.weight);
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), rich.text.data(), static_cast<int>(rich.text.size()));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    ArrangeLines();
}

void ShapedText::ApplyLooks(PangoAttrList* attributes) const {
    // A text that is bold already goes a step further, or its bold tags would not show.
    const PangoWeight bolder = style.weight < FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_ULTRABOLD;
    for (const auto& [begin, end, look] : rich.spans) {
        if (look.size) Insert(attributes, pango_attr_size_new_absolute(ToPangoUnits(SizeOf(look))), begin, end);
        if (look.bold) Insert(attributes, pango_attr_weight_new(bolder), begin, end);
        // Pango only has to start a new run wherever the colour changes; the painting is ours.
        if (look.color) Insert(attributes, pango_attr_foreground_new(*look.color >> 16, *look.color, 0), begin, end);
    }
}

// Inter has private-use glyphs of its own, so the icon font must be asked for by name.
void ShapedText::ApplyIcons(PangoAttrList* attributes) {
    for (char* at = rich.text.data(); *at != '\0'; at = g_utf8_next_char(at)) {
        const char32_t character = g_utf8_get_char(at);
        if (!Icon::IsIcon(character)) continue;
        const std::size_t begin = at - rich.text.data();
        const std::size_t end = begin + g_unichar_to_utf8(Icon::InFont(character), at);
        Insert(attributes, pango_attr_family_new(iconFamily), begin, end);
        Insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_NORMAL), begin, end);
    }
}

void ShapedText::Wrap(float width, Breaks breaks) {
    pango_layout_set_wrap(layout.get(), breaks == Breaks::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // The conversion cuts off fractions; one unit more keeps a width measured from the text from
    // falling short of it.
    pango_layout_set_width(layout.get(), ToPangoUnits(width) + 1);
    ArrangeLines();
}

void ShapedText::Ellipsize(float width, int lineCount) {
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    // Pango reads a negative height as a number of lines for each paragraph, so -2 keeps up to two
    // lines of each.
    pango_layout_set_height(layout.get(), -lineCount);
    Wrap(width, Breaks::Anywhere);
}

void ShapedText::ArrangeLines() {
    lines.clear();
    size = {0, 0};
    float top = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        lines.push_back({line, 0, WidthOf(*line), top, LargestSizeIn(*line)});
        // The spacing stretches the step to the next line but adds nothing below the last: two
        // plain lines at a spacing of 1.5 start at 0 and 116.16 and end at 193.6.
        top += lines.back().size * lineHeight * style.lineSpacing;
        size = {std::max(size.x, lines.back().width), lines.back().Bottom()};
    }
    for (Line& line : lines) line.left = (size.x - line.width) * ShareBefore(style.align);
}

float ShapedText::SizeOf(const TextLook& look) const {
    if (!look.size) return referenceSize;
    // A tagged size counts in proportion to the style's: 30 in a text of size 20 is shaped at 96.
    // The limits are 4 and 1024.
    return referenceSize * std::clamp(*look.size / style.size, 1 / largestSizeRatio, largestSizeRatio);
}

float ShapedText::LargestSizeIn(const PangoLayoutLine& line) const {
    float largest = 0;
    for (const GSList* link = line.runs; link; link = link->next) {
        largest = std::max(largest, SizeOf(LookAt(static_cast<PangoGlyphItem*>(link->data)->item->offset)));
    }
    // A blank line has no runs and keeps the height of plain text.
    return line.runs ? largest : referenceSize;
}

const TextLook& ShapedText::LookAt(std::size_t byteIndex) const {
    // Finds the first span that ends after the index: with spans 0 to 5 and 5 to 9, index 5
    // belongs to the second.
    const auto span = std::ranges::upper_bound(rich.spans, byteIndex, {}, &TextSpan::end);
    return span == rich.spans.end() ? rich.spans.back().look : span->look;
}

std::vector<ShapedText::Run> ShapedText::Runs() const {
    std::vector<Run> runs;
    for (const Line& line : lines) {
        Vec2 pen{line.left, line.top + line.size * ascent};
        for (const GSList* link = line.pango->runs; link; link = link->next) {
            const PangoItem* item = static_cast<PangoGlyphItem*>(link->data)->item;
            PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(link->data)->glyphs;
            const TextLook& look = LookAt(item->offset);
            // The icon family set in ApplyIcons makes Pango start a new run, so the first
            // character tells for the whole run.
            const bool isIcon = Icon::IsIcon(g_utf8_get_char(rich.text.data() + item->offset));
            runs.push_back(
                {item->analysis.font, glyphs, pen + Vec2(0, isIcon ? SizeOf(look) * iconDrop : 0), look.color});
            pen.x += FromPangoUnits(pango_glyph_string_get_width(glyphs));
        }
    }
    return runs;
}

bool ShapedText::HasColors() const {
    return std::ranges::any_of(rich.spans, [](const TextSpan& span) { return span.look.color.has_value(); });
}
