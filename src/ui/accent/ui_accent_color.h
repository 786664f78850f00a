// Gives the text or image on its object the accent colour, or the accent gradient when the image has an effect for it.
#pragma once

#include "ui/accent/color_helper.h"

class UIAccentColor : public Component {
public:
    // From 0 to 255.
    int alpha = 200;
    Ref<Text> text;
    Ref<Image> image;
    Ref<GradientEffect> gradient;

protected:
    void OnCreate() override;
    void OnStart() override;
};
