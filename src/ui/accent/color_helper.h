// The game's accent colour and gradient, and the elements that are repainted when they change.
#pragma once

#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

class GradientEffect;
class Image;
class Text;

struct ColorData {
    Ref<Image> image;
    Ref<Text> text;
    // From 0 to 255.
    int alpha = 0;
    Ref<GradientEffect> gradient;
};

class ColorHelper : public Component, public SingleInstance<ColorHelper> {
public:
    static constexpr Color defaultAccent = Color::Rgb(0xC80A00);

    // Transparent black counts as no colour, and a gradient without keys as no gradient.
    static Color AccentColor();
    static void SetAccentColor(Color color);
    static Gradient AccentGradient();
    static void SetAccentGradient(const Gradient& gradient);
    static void UpdateColor(Color color);

    // Paints the element now and at every change: with the gradient when it has an effect for it, else in the colour.
    static void Add(Image* image, int alpha, GradientEffect* gradient = nullptr);
    static void Add(Text* text, int alpha, GradientEffect* gradient = nullptr);

    // Both wrap the text in a colour tag.
    static std::string AccentToString(const std::string& str, int alpha = 255);
    static std::string ColorToString(const std::string& str, Color color);
    // "RRGGBBAA"
    static std::string RGBConverter(Color color, int alpha);

    Color accentColor = defaultAccent;
    Gradient accentGradient = DefaultGradient();

protected:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;

private:
    static Gradient DefaultGradient();
};
