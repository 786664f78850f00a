/*
 * Holds the pixel work behind pictures: reading and writing PNG data, and halving. PNG stores
 * straight colour while `Pixel` is premultiplied, so decoding ends with `Premultiplied` and
 * encoding starts with `Straight`. `DecodePng` first puts the bytes through `SizeOfPng`, so the
 * size limit is enforced before the image library allocates a surface. `Halved` takes its sample
 * positions from `SourceOf` and blends whole premultiplied pixels with `Mix`, all in integer
 * arithmetic.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>

namespace {

constexpr std::uint32_t longestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 before dividing by 255 rounds to the nearest value: 200 at alpha 128 gives 25727 /
// 255, which is 100.
Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// Undoes `Premultiplied` as far as eight bits allow: 100 at alpha 128 comes back as 199, not the
// 200 it started from. Alpha 0 leaves early because it would be a divisor, and 255 because nothing
// changes.
Pixel Straight(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto scale = [&](int channel) {
        // A channel larger than its alpha would come out above 255 and wrap in the cast without
        // the limit.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// The caller makes sure that four bytes exist at `offset`. The bytes 0, 0, 1, 44 give 300.
std::uint32_t BigEndianAt(ByteView bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, 4)) value = value << 8 | byte;
    return value;
}

// A write callback for SDL. `data1` must point at a living `Bytes`, and returning `count` reports
// that all the items were written.
std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

// The two source pixels between which the centre of a halved pixel falls, and the second one's share in 256ths.
struct Blend {
    int first;
    int second;
    int share;
};

// Works in 256ths of a source pixel. From 5 pixels to 3, index 0 lies at 213 - 128 = 85: pixels 0
// and 1, with share 85. From 4 to 2 the share is 128, an even average. The 64-bit product matters,
// since long sides overflow an int here, and `second` is held at the last pixel so that a length
// of 1 stays in range.
Blend SourceOf(int index, int halvedLength, int length) {
    const auto centre = static_cast<int>((2LL * index + 1) * length * 128 / halvedLength) - 128;
    return {centre / 256, std::min(centre / 256 + 1, length - 1), centre % 256};
}

// The weights add up to 256, so two equal values come out unchanged.
Pixel Mix(Pixel a, Pixel b, int share) {
    const auto mix = [&](int x, int y) {
        return static_cast<std::uint8_t>((x * (256 - share) + y * share + 128) >> 8);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<PictureSize> Picture::SizeOfPng(ByteView png) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t widthOffset = 16;
    constexpr std::size_t heightOffset = 20;
    // The length test comes first: it covers the signature and both reads below.
    if (png.size() < heightOffset + 4 || AsText(png.first(signature.size())) != signature) return std::nullopt;

    const std::uint32_t width = BigEndianAt(png, widthOffset);
    const std::uint32_t height = BigEndianAt(png, heightOffset);
    // Compared while still unsigned, so a huge value cannot turn negative in the cast and slip
    // under the limit.
    if (std::min(width, height) == 0 || std::max(width, height) > longestSide) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Picture> Picture::DecodePng(ByteView png) {
    if (!SizeOfPng(png)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    Surface rgba(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    // The loader leaves the stream open, and the surface has its own pixels, so the stream can go
    // before they are read.
    SDL_RWclose(stream);
    // Palette, grey and opaque images arrive in other layouts. RGBA32 means the byte order r, g,
    // b, a on any machine, which is that of `Pixel`.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return std::nullopt;

    Picture picture(rgba->w, rgba->h);
    const auto* source = static_cast<const Pixel*>(rgba->pixels);
    std::transform(source, source + picture.pixels.size(), picture.Data(), Premultiplied);
    return picture;
}

Bytes Picture::EncodePng() const {
    if (IsEmpty()) throw std::runtime_error("An empty picture has no PNG form");
    std::vector<Pixel> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straight);
    // The surface borrows the pixels of `straight`, which is declared earlier so that it outlives
    // the surface.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, BytesPerRow(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    Bytes png;
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &png;
    // The 0 keeps SDL from closing the stream, which lives on the stack.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

Picture Picture::Halved() const {
    // Rounding up keeps a side of 1 at 1, while an empty picture stays empty and skips the loops.
    Picture half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Blend row = SourceOf(y, half.height, height);
        for (int x = 0; x < half.width; ++x) {
            const Blend column = SourceOf(x, half.width, width);
            const Pixel upper = Mix(At(column.first, row.first), At(column.second, row.first), column.share);
            const Pixel lower = Mix(At(column.first, row.second), At(column.second, row.second), column.share);
            half.At(x, y) = Mix(upper, lower, row.share);
        }
    }
    return half;
}
