/*
 * Builds a sprite's chain of ever smaller textures and picks one for the size on screen. A decoder
 * hands its result over through a future, which TakeDecoded moves into `levels`; an image made
 * from a picture has its levels from the start. IsReady has to return true before LevelFor is
 * called, since LevelFor reads the first level without a check.
 */
#include "engine/render/sprite_image.h"

#include <algorithm>

#include "base/console.h"

namespace {

bool HasInkOnItsEdge(const Picture& picture) {
    for (int x = 0; x < picture.Width(); ++x) {
        if (picture.At(x, 0).a > 0 || picture.At(x, picture.Height() - 1).a > 0) return true;
    }
    for (int y = 0; y < picture.Height(); ++y) {
        if (picture.At(0, y).a > 0 || picture.At(picture.Width() - 1, y).a > 0) return true;
    }
    return false;
}

// One side is enough: a 100 × 50 picture suffices for 80 × 60 pixels, because 100 ≥ 80.
bool Suffices(const Picture& picture, Vec2 pixelsOnScreen) {
    return static_cast<float>(picture.Width()) >= pixelsOnScreen.x ||
           static_cast<float>(picture.Height()) >= pixelsOnScreen.y;
}

}  // namespace

SpriteImage::Levels SpriteImage::Levels::Of(Picture picture, Detail detail) {
    constexpr int smallestSide = 4;
    if (picture.IsEmpty()) return {};
    Levels levels{.inkReachesEdge = HasInkOnItsEdge(picture)};
    levels.textures.push_back(std::make_shared<const Picture>(std::move(picture)));
    // A 64 × 32 picture gives 32 × 16, 16 × 8 and 8 × 4, and stops there because the shorter side
    // is no longer above 4.
    while (std::min(levels.textures.back()->Width(), levels.textures.back()->Height()) > smallestSide) {
        levels.textures.push_back(std::make_shared<const Picture>(levels.textures.back()->Halved()));
    }
    // A picture with a single level keeps it and stays marked as full, so LevelFor never asks for
    // a second decoding.
    if (detail == Detail::Half && levels.textures.size() > 1) {
        levels.textures.erase(levels.textures.begin());
        levels.detail = Detail::Half;
    }
    return levels;
}

// The parameter `decode` has been moved from by the time `decoding` is set, so the call goes
// through the member, which is declared earlier and therefore ready.
SpriteImage::SpriteImage(std::string name, Vec2 size, Decoder decode, Detail firstDetail)
    : name(std::move(name)), size(size), decode(std::move(decode)), decoding(this->decode(firstDetail)) {}

// `size` is declared before `levels`, so it is read before the picture is moved away.
SpriteImage::SpriteImage(std::string name, Picture picture)
    : name(std::move(name)), size(picture.Width(), picture.Height()), levels(Levels::Of(std::move(picture))) {}

bool SpriteImage::IsReady(bool wait) {
    TakeDecoded(wait);
    return !levels.textures.empty();
}

const Texture& SpriteImage::LevelFor(Vec2 pixelsOnScreen, bool wait) {
    if (levels.detail == Detail::Half && !decoding.valid() && !Suffices(*levels.textures.front(), pixelsOnScreen)) {
        decoding = decode(Detail::Full);
        TakeDecoded(wait);
    }
    std::size_t level = 0;
    while (level + 1 < levels.textures.size() && Suffices(*levels.textures[level + 1], pixelsOnScreen)) ++level;
    return levels.textures[level];
}

void SpriteImage::TakeDecoded(bool wait) {
    if (!decoding.valid() || (!wait && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) return;
    // Taking the result leaves the future invalid, which is how LevelFor knows that no decoding is
    // under way.
    Levels decoded = decoding.get();
    if (decoded.textures.empty()) {
        // Whatever is there already will have to do.
        levels.detail = Detail::Full;
        return Console::Warning("The sprite " + name + " is damaged");
    }
    levels = std::move(decoded);
}
