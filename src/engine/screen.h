// Where the portrait picture lies in the window, and how canvas units map to its pixels.
#pragma once

#include "engine/geometry.h"

namespace Screen {

constexpr float canvasWidth = 540;
constexpr float shortestCanvas = 960;
constexpr float tallestCanvas = 1200;

// For the host: the drawable size of the window, in pixels.
void Resize(int width, int height);

Vec2 WindowSize();
// Whole pixels, centred in the window. What is left over stays dark.
Rect Viewport();
float PixelsPerUnit();

// Canvas space has its origin at the centre of the picture.
Vec2 CanvasSize();

// Window pixels count from the top left corner.
Vec2 WindowToCanvas(Vec2 pixel);
Vec2 CanvasToWindow(Vec2 point);

}  // namespace Screen
