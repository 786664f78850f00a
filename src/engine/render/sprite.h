// A cheap, shared handle on a packaged or captured picture, with its size in sprite units (those of its SVG source).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

class Picture;
class SpriteImage;
struct DrawContext;
struct Paint;

// The margins of a sliced sprite that keep their size while the middle stretches.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SliceBorders&) const = default;
};

struct SpriteOptions {
    // The drawable's units that one sprite unit of a slice border covers. Zero stretches the whole picture.
    float borderScale = 1;
    // The part of the area that is shown, from (0, 0) at its bottom left to (1, 1).
    Vec2 shownFrom{0, 0};
    Vec2 shownTo{1, 1};
    // Moves the smooth edge outside the area, so that opaque tiles laid edge to edge show no crack.
    bool seamless = false;
};

class Sprite {
public:
    // The absent sprite, which draws nothing.
    Sprite() = default;

    // "Map_01/x" is assets/sprites/Map_01/x.svg. Returns at once and decodes in the background, so load a sprite a
    // little before it shows. A missing one is absent, with a warning on the console.
    static Sprite Load(std::string_view path);
    // In the order of their names.
    static std::vector<Sprite> LoadAll(std::string_view folder);
    // One unit to the pixel.
    static Sprite FromPicture(Picture picture, std::string name = {});
    // Frees the loaded pictures that no handle holds any longer.
    static void UnloadUnused();

    explicit operator bool() const { return image != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Without folder or extension.
    const std::string& Name() const;
    Vec2 Size() const;
    // The point that lies on the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return pivot; }

    Sprite WithPivot(Vec2 newPivot) const;
    Sprite Sliced(SliceBorders newBorders) const;
    Sprite Sliced(float border) const { return Sliced({border, border, border, border}); }

    // Fills `area`, multiplied by the paint.
    void Draw(const DrawContext& context, Rect area, const Paint& paint, const SpriteOptions& options = {}) const;

private:
    explicit Sprite(std::shared_ptr<SpriteImage> image) : image(std::move(image)) {}

    std::shared_ptr<SpriteImage> image;
    Vec2 pivot{0.5f, 0.5f};
    SliceBorders borders;
};
