// The pixels behind a sprite, at full size and halved again and again, so that it stays smooth however small it is.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/picture.h"

class SpriteImage {
public:
    // The full size is three quarters of the memory, and only a dense screen or a close look ever needs it.
    enum class Detail { Half, Full };

    struct Levels {
        // An empty picture gives no levels.
        static Levels Of(Picture picture, Detail detail = Detail::Full);

        std::vector<Texture> textures;
        Detail detail = Detail::Full;
        // Where the picture's own edge is not clear, the mesh has to smooth it.
        bool inkReachesEdge = false;
    };

    using Decoder = std::function<std::future<Levels>(Detail)>;

    SpriteImage(std::string name, Vec2 size, Decoder decode, Detail firstDetail);
    SpriteImage(std::string name, Picture picture);

    // False while the picture is still being decoded, and for a damaged one.
    bool IsReady(bool wait);

    // Once it is ready: the smallest level that has a pixel for every pixel of the screen. Unless it waits, the half
    // size stands in while the full size is being decoded.
    const Texture& LevelFor(Vec2 pixelsOnScreen, bool wait);
    bool InkReachesEdge() const { return levels.inkReachesEdge; }

    const std::string name;
    const Vec2 size;

private:
    void TakeDecoded(bool wait);

    Decoder decode;
    std::future<Levels> decoding;
    Levels levels;
};
