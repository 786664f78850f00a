// The game's resizable portrait window, and the drawing into it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

struct SDL_Window;

class Window {
public:
    // Throws StartupError without a display, or without accelerated graphics. A missing icon is no failure.
    Window(const std::string& title, const std::filesystem::path& iconFile);

    // Tells the engine the present size. Cheap enough for every frame.
    void Measure() const;
    // Events count in points, of which a dense display has fewer than pixels.
    float PixelsPerPoint() const;
    // 0 when the display does not say.
    int RefreshRate() const;

    void Draw();
    Renderer& Painter() { return renderer; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target;
    Renderer renderer;
    DrawList drawList;
};
