// A text shaped by Pango at one reference size. Every other size is a scaled copy, because a new size costs Pango a
// font search. Lengths are reference pixels from the top left of the lines, y down.
#pragma once

#include <memory>
#include <vector>

#include <pango/pango.h>

#include "engine/geometry.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

struct GObjectReleaser {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectReleaser>;

// Unhinted, and set to the current language.
PangoContext* SharedPangoContext();

class ShapedText {
public:
    static constexpr float referenceSize = 64;
    // Inter's own metrics, as shares of the size. They hold for every script, so that no language moves a layout.
    static constexpr float lineHeight = 1.21f;
    static constexpr float ascent = 0.969f;

    struct Line {
        PangoLayoutLine* pango;
        float left;
        float width;
        float top;
        float size;

        float Bottom() const { return top + size * lineHeight; }
    };

    // Glyphs of one font and look, and the point on the baseline where they start.
    struct Run {
        PangoFont* font;
        PangoGlyphString* glyphs;
        Vec2 origin;
        std::optional<std::uint32_t> color;
    };

    enum class Breaks { BetweenWords, Anywhere };

    ShapedText(std::string_view source, const TextStyle& style);

    void Wrap(float width, Breaks breaks);
    void Ellipsize(float width, int lineCount);

    Vec2 Size() const { return size; }
    const std::vector<Line>& Lines() const { return lines; }
    std::vector<Run> Runs() const;
    std::string_view Text() const { return rich.text; }
    bool HasColors() const;
    bool IsEllipsized() const { return pango_layout_is_ellipsized(layout.get()); }
    int MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()); }

private:
    void ApplyLooks(PangoAttrList* attributes) const;
    void ApplyIcons(PangoAttrList* attributes);
    void ArrangeLines();
    float SizeOf(const TextLook& look) const;
    float LargestSizeIn(const PangoLayoutLine& line) const;
    const TextLook& LookAt(std::size_t byteIndex) const;

    RichText rich;
    TextStyle style;
    GObjectPtr<PangoLayout> layout;
    std::vector<Line> lines;
    Vec2 size{0, 0};
};

inline float FromPangoUnits(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

int ToPangoUnits(float length);
