/*
 * Makes the kit's texts and pictures. Texts all come from Label() and images from Shape(), so a
 * default changed in either reaches every function built on it. They return the new component, and
 * callers adjust it further, for instance with a border or a pointer block. Sizes and colours come
 * from the caller or from Theme.
 */
#include "scenes/kit/graphics.h"

#include <algorithm>

#include "ui/localization/ui_text_localized.h"

namespace {

constexpr float smallestShare = 0.45f;
constexpr float smallestLegibleSize = 9;

}  // namespace

Text& Label(SceneObject& parent, std::string name, const Place& place, const Type& type, std::string text) {
    auto& label = Box(parent, std::move(name), place).Add<Text>();
    label.text = std::move(text);
    label.color = type.color;
    // A text may shrink to 0.45 of its size, but not below 9: size 40 stops at 18, while size 14
    // would reach 6.3 and stops at 9. Wrapped texts also get a little more room between their
    // lines.
    label.style = {.size = type.size,
                   .weight = type.weight,
                   .align = type.align,
                   .wrap = type.wraps,
                   .minSize = std::max(type.size * smallestShare, smallestLegibleSize),
                   .lineSpacing = type.wraps ? 1.1f : 1};
    return label;
}

Text& LocalizedLabel(SceneObject& parent, const std::string& key, const Place& place, const Type& type) {
    // The text starts empty, and UITextLocalized fills it in from the key.
    Text& label = Label(parent, key, place, type);
    label.Object().Add<UITextLocalized>(key);
    return label;
}

Text& Glyph(SceneObject& parent, const char* icon, const Place& place, float size, Color color) {
    // Every glyph's object is called "Icon", so look for one through its parent. An icon is a text
    // and shrinks by Label()'s rule when its place is too small.
    return Label(parent, "Icon", place, {.size = size, .color = color}, icon);
}

Image& Shape(SceneObject& parent, std::string name, const Place& place, Color color, float cornerRadius) {
    auto& image = Box(parent, std::move(name), place).Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    // Decoration must not swallow presses meant for the control it lies on. A surface that should
    // stop them, such as a popup's box, sets this to true afterwards.
    image.blocksPointer = false;
    return image;
}

Image& Disc(SceneObject& parent, std::string name, const Place& place, Color color) {
    return Shape(parent, std::move(name), place, color, Image::round);
}

Image& Ring(SceneObject& parent, std::string name, const Place& place, Color color, float width) {
    Image& ring = Disc(parent, std::move(name), place, color);
    ring.borderWidth = width;
    return ring;
}

Image& Glow(SceneObject& parent, const Place& place, Color color) {
    Image& glow = Shape(parent, "Glow", place, color);
    glow.glow = true;
    return glow;
}

Image& Card(SceneObject& parent, std::string name, const Place& place) {
    return Shape(parent, std::move(name), place, Theme::glass, Theme::cornerRadius);
}

Image& Illustration(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color tint) {
    Image& image = Shape(parent, std::move(name), place, tint);
    image.sprite = std::move(sprite);
    image.keepAspect = true;
    return image;
}

Image& StarShape(SceneObject& parent, std::string name, const Place& place, Color color) {
    return Illustration(parent, std::move(name), place, Sprite::Load("ui/star"), color);
}

std::array<Sprite, 4> SpritesByStars(const std::string& stem) {
    // The index is the number of stars, so element 2 is the sprite whose name ends in "2".
    return {Sprite::Load(stem + "0"), Sprite::Load(stem + "1"), Sprite::Load(stem + "2"), Sprite::Load(stem + "3")};
}

Text& Badge(SceneObject& parent, const char* icon, const Place& place) {
    Image& disc = WithAccent(Disc(parent, "Badge", place, Theme::ink));
    // The icon is half as high as the disc, so a badge of 140 holds an icon of 70. As with
    // RoundButton(), the place needs a fixed height.
    return Glyph(disc.Object(), icon, Fill(), place.sizeDelta.y * 0.5f);
}

Image& WithAccent(Image& image, float angle) {
    // Adds a new effect on each call, so call it once per image.
    auto& effect = image.Object().Add<GradientEffect>();
    effect.gradient = Gradient::Between(Theme::coral, Theme::amber);
    effect.angle = angle;
    // White leaves the gradient's colours untinted. It also discards the colour and alpha that the
    // image was made with, so set any transparency after this call, as SwitchLook does with its
    // light.
    image.color = Color::White();
    return image;
}
