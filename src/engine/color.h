// Colours, with channels from 0 to 1 and straight alpha, and gradients of them.
#pragma once

#include <cstdint>
#include <vector>

// Opaque white unless told otherwise. The arithmetic treats alpha like the other channels and
// clamps nothing, so sums and differences can leave the range from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b = 0. Bits above the lowest 24 are
    // ignored.
    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Tints: white leaves the other colour as it is.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too; WithAlpha changes the opacity alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

// The order of the keys is not checked, and At relies on it. Two keys at one time make a hard
// step.
struct Gradient {
    struct Key {
        Color color;
        float time = 0;

        bool operator==(const Key&) const = default;
    };

    // In order of time. Without keys the gradient is white.
    std::vector<Key> keys;

    static Gradient Between(Color from, Color to) { return {{{from, 0}, {to, 1}}}; }

    Color At(float time) const;
    bool operator==(const Gradient&) const = default;
};
