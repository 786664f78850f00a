#include "engine/text/fonts.h"

#include <pango/pangocairo.h>

#include "base/shared_state.h"
#include "engine/text/icons.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace {

struct FontState {
    std::string language = "en";
    GObjectPtr<PangoContext> context;
};

GObjectPtr<PangoContext> NewContext(const std::string& language) {
    GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context;
}

}  // namespace

PangoContext* SharedPangoContext() {
    auto& state = Shared<FontState>();
    if (!state.context) state.context = NewContext(state.language);
    return state.context.get();
}

void Fonts::SetLanguage(std::string_view tag) {
    auto& state = Shared<FontState>();
    state.language = tag;
    state.context.reset();
    WarmUp();
}

const std::string& Fonts::Language() {
    return Shared<FontState>().language;
}

void Fonts::WarmUp() {
    // Pango looks for fonts script by script, and once more for a paragraph without letters.
    const std::string sample = std::string("AЯ中あア한") + Icon::Star + "\n1" + Icon::Star;
    for (const FontWeight weight :
         {FontWeight::Regular, FontWeight::Medium, FontWeight::SemiBold, FontWeight::Bold, FontWeight::ExtraBold}) {
        TextLayout(sample, {.weight = weight}).Rasterize(1, Color::White());
    }
}
