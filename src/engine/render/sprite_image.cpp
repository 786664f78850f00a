#include "engine/render/sprite_image.h"

#include <algorithm>

#include "base/console.h"

namespace {

bool InkReachesEdge(const Picture& picture) {
    for (int x = 0; x < picture.Width(); ++x) {
        if (picture.At(x, 0).a > 0 || picture.At(x, picture.Height() - 1).a > 0) return true;
    }
    for (int y = 0; y < picture.Height(); ++y) {
        if (picture.At(0, y).a > 0 || picture.At(picture.Width() - 1, y).a > 0) return true;
    }
    return false;
}

}  // namespace

SpriteImage::Levels SpriteImage::Levels::Of(Picture picture) {
    constexpr int smallestSide = 4;
    if (picture.IsEmpty()) return {};
    Levels levels{.inkReachesEdge = InkReachesEdge(picture)};
    levels.textures.push_back(std::make_shared<const Picture>(std::move(picture)));
    while (std::min(levels.textures.back()->Width(), levels.textures.back()->Height()) > smallestSide) {
        levels.textures.push_back(std::make_shared<const Picture>(levels.textures.back()->Halved()));
    }
    return levels;
}

const Texture& SpriteImage::Levels::For(Vec2 pixelsOnScreen) const {
    std::size_t level = 0;
    const auto suffices = [&](const Picture& picture) {
        return static_cast<float>(picture.Width()) >= pixelsOnScreen.x ||
               static_cast<float>(picture.Height()) >= pixelsOnScreen.y;
    };
    while (level + 1 < textures.size() && suffices(*textures[level + 1])) ++level;
    return textures[level];
}

SpriteImage::SpriteImage(std::string name, Picture picture)
    : name(std::move(name)), size(picture.Width(), picture.Height()), levels(Levels::Of(std::move(picture))) {}

const SpriteImage::Levels* SpriteImage::Ready(bool wait) {
    if (decoding.valid() && (wait || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        levels = decoding.get();
        if (levels.textures.empty()) Console::Warning("The sprite " + name + " is damaged");
    }
    return levels.textures.empty() ? nullptr : &levels;
}
