/*
 * Finds the text, image and gradient effect at creation and hands them to ColorHelper at start,
 * which ignores a missing text or image.
 */
#include "ui/accent/ui_accent_color.h"

#include "engine/controls/image.h"
#include "engine/controls/text.h"

void UIAccentColor::OnCreate() {
    text = Object().Get<Text>();
    image = Object().Get<Image>();
    if (image) gradient = Object().Get<GradientEffect>();
}

void UIAccentColor::OnStart() {
    ColorHelper::Add(text.Get(), alpha);
    ColorHelper::Add(image.Get(), alpha, gradient.Get());
}
