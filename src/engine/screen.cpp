/*
 * Fits the picture into the window on Resize and derives the canvas conversions from the stored
 * viewport.
 */
#include "engine/screen.h"

#include <algorithm>
#include <cmath>

#include "base/shared_state.h"

namespace Screen {
namespace {

struct State {
    Vec2 window{canvasWidth, shortestCanvas};
    Rect viewport{{}, window};
};

}  // namespace

void Resize(int width, int height) {
    State& screen = Shared<State>();
    // At least one pixel each way, which keeps the scale above zero for the divisions below.
    screen.window = Vec2(std::max(width, 1), std::max(height, 1));
    Vec2 size;
    // A 1920 by 1080 window gives a picture 607 by 1080 at x 656; a 540 by 1300 one gives 540 by
    // 1200 at y 50.
    size.x = std::clamp(std::floor(screen.window.y * canvasWidth / shortestCanvas), 1.0f, screen.window.x);
    size.y = std::min(std::floor(size.x * tallestCanvas / canvasWidth), screen.window.y);
    screen.viewport = {glm::floor((screen.window - size) * 0.5f), size};
}

Vec2 WindowSize() {
    return Shared<State>().window;
}

Rect Viewport() {
    return Shared<State>().viewport;
}

float PixelsPerUnit() {
    return Viewport().size.x / canvasWidth;
}

Vec2 CanvasSize() {
    return {canvasWidth, Viewport().size.y / PixelsPerUnit()};
}

Vec2 WindowToCanvas(Vec2 pixel) {
    // Window y grows downwards and canvas y upwards, hence the flip.
    return (pixel - Viewport().Center()) * Vec2(1, -1) / PixelsPerUnit();
}

Vec2 CanvasToWindow(Vec2 point) {
    return point * Vec2(1, -1) * PixelsPerUnit() + Viewport().Center();
}

}  // namespace Screen
