// How a text is set. Lengths are in the units of the object that shows it.
#pragma once

enum class FontWeight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800 };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 20;
    FontWeight weight = FontWeight::Regular;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Breaks lines at the box's width.
    bool wrap = false;
    // Above zero, a text too large for its box shrinks as far as this size, and then ends in an ellipsis.
    float minSize = 0;
    // Extra room between letters, as a share of the size.
    float letterSpacing = 0;
    // A factor on the distance between lines.
    float lineSpacing = 1;
    // Off for what the player types, whose tags are only text.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

// The share of the spare room that lies to the left of a text, or above it.
constexpr float ShareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

constexpr float ShareBefore(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}
