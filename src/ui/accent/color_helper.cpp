/*
 * Keeps lists of the elements that wear the accent, and paints them when they are added and again
 * when the accent changes. The setters store a new value on the instance and call UpdateColor,
 * which repaints both shared lists. PaintElement asks AccentColor or AccentGradient for the
 * current value, and these fall back to defaults, so elements can be added before an instance
 * exists.
 */
#include "ui/accent/color_helper.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/console.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/render/draw_list.h"

namespace {

// Opaque black differs from it in alpha, so that is still a usable accent.
constexpr Color noColor = Color::Black(0);
constexpr int opaque = 255;

struct AccentElements {
    std::vector<ColorData> images;
    std::vector<ColorData> texts;
};

bool IsSame(Color a, Color b) {
    // This bounds a squared distance, so colours may lie about 0.00001 apart. One step of an 8-bit
    // channel, 1/255, squares to about 0.000015 and counts as a change.
    constexpr float squaredTolerance = 1e-10f;
    const Color squares = (a - b) * (a - b);
    return squares.r + squares.g + squares.b + squares.a < squaredTolerance;
}

void PaintElement(const ColorData& element) {
    Graphic* graphic = element.image.Get();
    if (!graphic) graphic = element.text.Get();
    if (!graphic) return;

    if (element.gradient) {
        graphic->color = Color::White();
        element.gradient->gradient = ColorHelper::AccentGradient();
    } else {
        // The element's alpha replaces the accent's own: 200 gives about 0.78. Without the cast,
        // integer division would give 0 for everything from 0 to 254.
        graphic->color = ColorHelper::AccentColor().WithAlpha(static_cast<float>(element.alpha) / opaque);
    }
}

void Register(std::vector<ColorData>& elements, ColorData element) {
    // Entries whose image and text are both gone are dropped first. An element already listed is
    // then left as it is: adding it again with another alpha or gradient changes nothing.
    std::erase_if(elements, [](const ColorData& known) { return !known.image && !known.text; });
    const auto isSame = [&](const ColorData& known) {
        return known.image == element.image && known.text == element.text;
    };
    if (std::ranges::none_of(elements, isSame)) PaintElement(elements.emplace_back(std::move(element)));
}

std::string Tagged(const std::string& text, Color color, int alpha) {
    return "<color=#" + ColorHelper::RGBConverter(color, alpha) + ">" + text + "</color>";
}

}  // namespace

void ColorHelper::OnStart() {
    // Passing noColor leaves the accent alone and only repaints, which reaches elements added
    // before the start.
    UpdateColor(noColor);
}

// The channels are far beyond full intensity, and saturate.
Gradient ColorHelper::DefaultGradient() {
    return Gradient::Between({165, 0, 75, 1}, {200, 25, 25, 1});
}

Color ColorHelper::AccentColor() {
    return instance() && !IsSame(instance()->accentColor, noColor) ? instance()->accentColor : defaultAccent;
}

void ColorHelper::SetAccentColor(Color color) {
    // Refusing noColor lets the UpdateColor call below come back through here without wiping the
    // colour just stored.
    if (!instance() || IsSame(color, instance()->accentColor) || IsSame(color, noColor)) return;
    instance()->accentColor = color;
    UpdateColor(noColor);
}

Gradient ColorHelper::AccentGradient() {
    return instance() && !instance()->accentGradient.keys.empty() ? instance()->accentGradient : DefaultGradient();
}

void ColorHelper::SetAccentGradient(const Gradient& gradient) {
    if (!instance() || gradient.keys.empty() || gradient == instance()->accentGradient) return;
    instance()->accentGradient = gradient;
    UpdateColor(noColor);
}

void ColorHelper::UpdateColor(Color color) {
    const auto& [images, texts] = Shared<AccentElements>();
    Console::Log(fmt::format("UpdateColor - images: {}- texts: {}", images.size(), texts.size()));
    SetAccentColor(color);
    std::ranges::for_each(images, PaintElement);
    std::ranges::for_each(texts, PaintElement);
}

void ColorHelper::Add(Image* image, int alpha, GradientEffect* gradient) {
    if (image) Register(Shared<AccentElements>().images, {image, nullptr, alpha, gradient});
}

void ColorHelper::Add(Text* text, int alpha, GradientEffect* gradient) {
    if (text) Register(Shared<AccentElements>().texts, {nullptr, text, alpha, gradient});
}

std::string ColorHelper::AccentToString(const std::string& str, int alpha) {
    return Tagged(str, AccentColor(), alpha);
}

std::string ColorHelper::ColorToString(const std::string& str, Color color) {
    return Tagged(str, color, opaque);
}

std::string ColorHelper::RGBConverter(Color color, int alpha) {
    // The alpha digits come from the parameter alone, clamped to keep them at two: 200 gives C8,
    // while 300 would print as 12C.
    const Pixel bytes = ToPixel(color.WithAlpha(1));
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, std::clamp(alpha, 0, opaque));
}
