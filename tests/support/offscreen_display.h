// OpenGL without a window. Nothing is started until the first picture is asked for.
#pragma once

#include <memory>

#include "engine/render/picture.h"

class DrawList;

// Throws std::runtime_error when there is no driver.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    // The scene as a still.
    Picture Capture();

    // Paints a frame and waits for the driver to finish it.
    void Show(const DrawList& list);
    Picture LastShown();
    std::size_t TextureCount();

private:
    struct Window;

    // As large as the screen is now.
    Window& Opened();

    std::unique_ptr<Window> window;
};
