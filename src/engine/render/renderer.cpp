/*
 * Carries out a draw list batch by batch on an SDL renderer. `Render` advances the frame count,
 * paints the background and bars, draws each batch that has something to show, and then lets go of
 * idle textures. `Uploaded` sends a picture to the graphics card at its first use and stamps it
 * with the current frame, which `DropUnusedTextures` later compares. `PaintBackground` also
 * records the viewport from which `ReadPicture` reads, so reading back makes sense only after a
 * render.
 */
#include "engine/render/renderer.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/draw_scene.h"

namespace {

constexpr Pixel barColor{11, 10, 16, 255};
// A texture that is still held but not shown, such as a hidden panel's, stays this long.
constexpr std::uint64_t idleFrames = 600;

// Source plus destination times one minus source alpha, for colour and alpha alike. The source is
// not multiplied by alpha again: a half-transparent white, stored as 128, over 100 gives about
// 178.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rounds the two edges rather than the size, so that neighbours sharing an edge still meet: 0.4 to
// 10.6 becomes 0 to 11, and an area starting at 10.6 starts at 11.
SDL_Rect WholePixels(Rect area) {
    const glm::ivec2 min(glm::round(area.min));
    const glm::ivec2 max(glm::round(area.Max()));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void SetColor(SDL_Renderer* target, Pixel color) {
    SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
}

void PaintBatch(SDL_Renderer* target, const DrawList& list, const Batch& batch, SDL_Texture* texture) {
    // The colours are handed over through a cast, so both types must have the same size.
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    const Vertex& first = list.Vertices()[batch.firstVertex];
    constexpr int stride = sizeof(Vertex);
    // Indices count from the batch's own first vertex, because the vertex pointers start there.
    SDL_RenderGeometryRaw(target, texture, &first.position.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          stride, &first.uv.x, stride, batch.vertexCount, &list.Indices()[batch.firstIndex],
                          batch.indexCount, sizeof(int));
}

}  // namespace

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Renderer* target) : target(target) {
    // Doubles as the test for support. SDL also applies this mode to geometry drawn without a
    // texture.
    if (SDL_SetRenderDrawBlendMode(target, Premultiplied()) != 0) {
        throw std::runtime_error("The graphics driver cannot blend premultiplied colours");
    }
}

// Destroys the textures still in `uploads`, so the SDL renderer that owns them must still exist.
Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list) {
    // Has to come before any call to `Uploaded`, which stamps textures with this number.
    ++frame;
    PaintBackground(list);
    for (const Batch& batch : list.Batches()) {
        const SDL_Rect clip = WholePixels(batch.clip);
        if (batch.indexCount == 0 || SDL_RectEmpty(&clip)) continue;
        SDL_Texture* texture = batch.texture ? Uploaded(batch.texture) : nullptr;
        // Without its texture the batch would show as plain coloured triangles, so it is left out.
        if (batch.texture && !texture) continue;
        SDL_RenderSetClipRect(target, &clip);
        PaintBatch(target, list, batch, texture);
    }
    // A clip left in place would also cut off the bars that the next frame paints.
    SDL_RenderSetClipRect(target, nullptr);
    DropUnusedTextures();
}

// Clearing costs far less than filling, so the picture's colour goes everywhere and the bars are painted over it.
void Renderer::PaintBackground(const DrawList& list) {
    const SDL_Rect view = WholePixels(list.Viewport());
    viewport = {view.x, view.y, view.w, view.h};
    SetColor(target, ToPixel(list.Background().WithAlpha(1)));
    SDL_RenderClear(target);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    // Left, right, top and bottom. With an output of 1000 by 600 and a view of 800 by 600 at x
    // 100, the left and right bars are 100 wide, and the other two have no height and are skipped.
    const SDL_Rect bars[] = {{0, 0, view.x, height},
                             {view.x + view.w, 0, width - view.x - view.w, height},
                             {0, 0, width, view.y},
                             {0, view.y + view.h, width, height - view.y - view.h}};
    SetColor(target, barColor);
    for (const SDL_Rect& bar : bars) {
        if (!SDL_RectEmpty(&bar)) SDL_RenderFillRect(target, &bar);
    }
}

SDL_Texture* Renderer::Uploaded(const Texture& texture) {
    // A new entry has an empty `source`, which counts as expired, so a first use and a reused
    // address take the same path below.
    Upload& upload = uploads[texture.get()];
    upload.lastFrame = frame;
    // A new picture may lie at the address of one that is gone.
    if (!upload.source.expired()) return upload.texture.get();

    // The weak reference does not keep the picture alive. It is set before the texture is created,
    // so a failed creation is remembered too and gives null until the entry is dropped.
    upload.source = texture;
    upload.texture.reset(SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                           texture->Height()));
    if (!upload.texture) return nullptr;
    SDL_UpdateTexture(upload.texture.get(), nullptr, texture->Data(), texture->BytesPerRow());
    // Textures carry a blend mode of their own and do not take over the renderer's.
    SDL_SetTextureBlendMode(upload.texture.get(), Premultiplied());
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
    return upload.texture.get();
}

void Renderer::DropUnusedTextures() {
    std::erase_if(uploads, [&](const auto& entry) {
        // Stamped at frame 100, a texture survives frame 700 and goes at 701. The subtraction
        // cannot wrap, as no stamp is ahead of `frame`.
        return entry.second.source.expired() || frame - entry.second.lastFrame > idleFrames;
    });
}

Picture Renderer::Capture() {
    DrawList still(DrawList::Purpose::Still);
    DrawScene(still);
    // Counts as an ordinary frame, and sets the viewport that `ReadPicture` uses.
    Render(still);
    return ReadPicture();
}

Picture Renderer::ReadPicture() const {
    Picture picture(viewport.width, viewport.height);
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    // On failure the caller gets an empty picture, which `EncodePng` refuses.
    if (SDL_RenderReadPixels(target, &area, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.BytesPerRow()) != 0) {
        return {};
    }
    // The alpha left in the target by blending says nothing about the picture, so it is made
    // opaque.
    for (Pixel& pixel : std::span(picture.Data(), static_cast<std::size_t>(area.w) * area.h)) pixel.a = 255;
    return picture;
}

// Reading back even one pixel forces the driver to complete the drawing queued before it. The
// pixel itself is discarded.
void Renderer::Finish() const {
    Pixel pixel;
    const SDL_Rect area{0, 0, 1, 1};
    SDL_RenderReadPixels(target, &area, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}
