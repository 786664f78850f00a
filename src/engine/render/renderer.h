// Paints draw lists with an SDL renderer, and keeps their textures on the graphics card while they are in use.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/picture.h"

class DrawList;
struct SDL_Renderer;
struct SDL_Texture;

class Renderer {
public:
    // `target` must be an accelerated renderer and outlive this. Throws std::runtime_error for one that cannot blend
    // premultiplied colours.
    explicit Renderer(SDL_Renderer* target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The caller presents the frame.
    void Render(const DrawList& list);

    // Draws the scene as a still and reads it back: what a host answers to `CaptureScreen`.
    Picture Capture();
    // What was last rendered, without the bars beside the viewport. Call it before presenting.
    Picture ReadPicture() const;
    // Waits until the driver has drawn everything. Without a window to present to, frames otherwise pile up.
    void Finish() const;

    // For when the driver has lost them, or memory is short. They are sent again as they are needed.
    void DropTextures() { uploads.clear(); }
    std::size_t TextureCount() const { return uploads.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };

    struct Upload {
        std::weak_ptr<const Picture> source;
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        std::uint64_t lastFrame = 0;
    };

    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    void PaintBackground(const DrawList& list);
    SDL_Texture* Uploaded(const Texture& texture);
    void DropUnusedTextures();

    SDL_Renderer* target;
    std::unordered_map<const Picture*, Upload> uploads;
    std::uint64_t frame = 0;
    Area viewport;
};
