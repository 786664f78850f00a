// An image in memory, and its PNG form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/files.h"

// Red, green and blue are already multiplied by the alpha, so that filtering never darkens an edge.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Rows run from the top down.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    // Nothing for bytes that are not a PNG of a sane size. Safe on any thread.
    static std::optional<Picture> DecodePng(ByteView png);
    // Reads only the header.
    static std::optional<PictureSize> SizeOfPng(ByteView png);
    // Throws std::runtime_error for an empty picture.
    Bytes EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }
    int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    // Half the width and height, rounded up, over the same area.
    Picture Halved() const;

    bool operator==(const Picture&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// A picture that no longer changes. The renderer keeps a copy on the graphics card while it is in use.
using Texture = std::shared_ptr<const Picture>;
