// The pixels behind a sprite, at full size and halved again and again, so that it stays smooth however small it is.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/picture.h"

class SpriteImage {
public:
    struct Levels {
        // An empty picture gives no levels.
        static Levels Of(Picture picture);

        // The smallest level that still has a pixel for every pixel of the screen.
        const Texture& For(Vec2 pixelsOnScreen) const;

        std::vector<Texture> textures;
        // Where the picture's own edge is not clear, the mesh has to smooth it.
        bool inkReachesEdge = false;
    };

    SpriteImage(std::string name, Vec2 size, std::future<Levels> decoding)
        : name(std::move(name)), size(size), decoding(std::move(decoding)) {}
    SpriteImage(std::string name, Picture picture);

    // None while the picture is still being decoded, and for a damaged one.
    const Levels* Ready(bool wait);

    const std::string name;
    const Vec2 size;

private:
    std::future<Levels> decoding;
    Levels levels;
};
