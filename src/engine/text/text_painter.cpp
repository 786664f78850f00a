#include "engine/text/text_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <pango/pangocairo.h>

namespace {

// A larger text is painted coarser and stretched.
constexpr float longestSide = 4000;

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes the surface over.
Cairo CairoOn(cairo_surface_t* surface) {
    Cairo cairo(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return cairo;
}

cairo_surface_t* SurfaceOver(Picture& picture) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.Data()), CAIRO_FORMAT_ARGB32,
                                               picture.Width(), picture.Height(), picture.BytesPerRow());
}

// Cairo stores blue first where a picture has red, so the two are handed over swapped.
void SetColor(cairo_t* cairo, Color color) {
    static_assert(std::endian::native == std::endian::little);
    cairo_set_source_rgba(cairo, color.b, color.g, color.r, color.a);
}

Color FromRgba(std::uint32_t rgba) {
    return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

// In reference pixels, y down.
std::optional<Rect> InkOf(const std::vector<ShapedText::Run>& runs) {
    std::optional<Rect> bounds;
    for (const ShapedText::Run& run : runs) {
        PangoRectangle ink;
        pango_glyph_string_extents(run.glyphs, run.font, &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0) continue;
        const Rect area{run.origin + Vec2(FromPangoUnits(ink.x), FromPangoUnits(ink.y)),
                        {FromPangoUnits(ink.width), FromPangoUnits(ink.height)}};
        bounds = bounds.value_or(area).Union(area);
    }
    return bounds;
}

// Cairo would round each glyph to a whole pixel, which spaces small text unevenly, and would load the outlines anew
// for each size. Traced at the reference size and then scaled, they are exact and stay cached.
void FillRun(cairo_t* cairo, cairo_t* tracer, const ShapedText::Run& run) {
    cairo_new_path(tracer);
    cairo_move_to(tracer, run.origin.x, 0);
    pango_cairo_glyph_string_path(tracer, run.font, run.glyphs);
    cairo_path_t* outline = cairo_copy_path(tracer);
    cairo_append_path(cairo, outline);
    cairo_path_destroy(outline);
    cairo_fill(cairo);
}

}  // namespace

TextRaster PaintText(const ShapedText& text, Vec2 topLeft, float scale, float pixelsPerUnit, Color color) {
    const std::vector<ShapedText::Run> runs = text.Runs();
    const std::optional<Rect> ink = InkOf(runs);
    if (!ink || !(pixelsPerUnit > 0)) return {};

    const Vec2 inkSize = ink->size * scale;
    const float density = std::min(pixelsPerUnit, longestSide / std::max(inkSize.x, inkSize.y));
    const float zoom = scale * density;
    // Pixels from the box's corner, y down, with a clear margin for the filtering and for the baselines' rounding.
    const Vec2 start = Vec2(topLeft.x, -topLeft.y) * density;
    const Vec2 first = glm::floor(start + ink->min * zoom - Vec2(1, 1.5f));
    const Vec2 last = glm::ceil(start + ink->Max() * zoom + Vec2(1, 1.5f));

    Picture picture(static_cast<int>(last.x - first.x), static_cast<int>(last.y - first.y));
    const Cairo cairo = CairoOn(SurfaceOver(picture));
    // Without bounds, since Cairo leaves out the glyphs that lie outside a surface.
    const Cairo tracer = CairoOn(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    for (const ShapedText::Run& run : runs) {
        cairo_identity_matrix(cairo.get());
        // A baseline on a pixel's edge keeps the letters' feet crisp.
        cairo_translate(cairo.get(), start.x - first.x, std::round(start.y + run.origin.y * zoom) - first.y);
        cairo_scale(cairo.get(), zoom, zoom);
        SetColor(cairo.get(), run.color ? FromRgba(*run.color) : color);
        FillRun(cairo.get(), tracer.get(), run);
    }
    cairo_surface_flush(cairo_get_target(cairo.get()));

    const Rect area{Vec2(first.x, -last.y) / density, (last - first) / density};
    return {std::make_shared<const Picture>(std::move(picture)), area};
}
