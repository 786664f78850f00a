#include "engine/text/fonts.h"

#include <array>

#include <pango/pangocairo.h>

#include "base/shared_state.h"
#include "engine/text/icons.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace {

// Pango looks for fonts script by script, and once more for a paragraph without letters.
constexpr std::array samples{"A", "1", "Я", "中", "あア", "한"};
constexpr std::array weights{FontWeight::Regular, FontWeight::Medium, FontWeight::SemiBold, FontWeight::Bold,
                             FontWeight::ExtraBold};
constexpr std::size_t sampleCount = samples.size() * weights.size();

struct FontState {
    std::string language = "en";
    GObjectPtr<PangoContext> context;
    std::size_t samplesLeft = 0;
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
    state.samplesLeft = sampleCount;
}

const std::string& Fonts::Language() {
    return Shared<FontState>().language;
}

void Fonts::WarmUpALittle() {
    std::size_t& left = Shared<FontState>().samplesLeft;
    if (left == 0) return;
    const std::size_t next = sampleCount - left--;
    // An icon is looked up in the script of the letters around it.
    const std::string sample = std::string(samples[next / weights.size()]) + Icon::Star;
    TextLayout(sample, {.weight = weights[next % weights.size()]}).Rasterize(1, Color::White());
}
