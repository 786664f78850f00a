#include "engine/text/fonts.h"

#include <array>
#include <vector>

#include <pango/pangocairo.h>

#include "base/shared_state.h"
#include "engine/text/icons.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace {

constexpr std::array weights{FontWeight::Regular, FontWeight::Medium, FontWeight::SemiBold, FontWeight::Bold,
                             FontWeight::ExtraBold};

struct FontState {
    std::string language = "en";
    GObjectPtr<PangoContext> context;
    std::vector<std::pair<std::string, FontWeight>> samplesToLoad;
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

// Pango looks for fonts script by script, and once more for a paragraph without letters. The East Asian fonts are
// large, so other languages load them only if a song's title asks for them.
std::vector<std::string> SampleLetters(std::string_view language) {
    std::vector<std::string> letters{"A", "1", "Я"};
    if (language.starts_with("zh") || language.starts_with("ja") || language.starts_with("ko")) {
        letters.insert(letters.end(), {"中", "あア", "한"});
    }
    return letters;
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
    state.samplesToLoad.clear();
    for (const std::string& letters : SampleLetters(tag)) {
        // An icon is looked up in the script of the letters around it.
        for (const FontWeight weight : weights) state.samplesToLoad.emplace_back(letters + Icon::Star, weight);
    }
}

const std::string& Fonts::Language() {
    return Shared<FontState>().language;
}

void Fonts::WarmUpALittle() {
    auto& samples = Shared<FontState>().samplesToLoad;
    if (samples.empty()) return;
    const auto& [text, weight] = samples.back();
    TextLayout(text, {.weight = weight}).Rasterize(1, Color::White());
    samples.pop_back();
}
