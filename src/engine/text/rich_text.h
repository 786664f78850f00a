// Reads the tags <size=26>, <color=#FF5A7A> and <b>, which may nest, out of a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextLook {
    std::optional<float> size;
    // 0xRRGGBBAA
    std::optional<std::uint32_t> color;
    bool bold = false;

    bool operator==(const TextLook&) const = default;
};

// A range of bytes with one look.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextLook look;
};

struct RichText {
    static constexpr float largestSize = 300;

    // A tag that is unknown, malformed, never closed or closed out of turn stays in the text.
    static RichText Parse(std::string_view source);
    static RichText Plain(std::string_view source);

    std::string text;
    // In order, and covering all of the text.
    std::vector<TextSpan> spans;
};
