/*
 * Draws the world first and the canvases after it, so canvases lie on top. The world is a flat
 * queue of enabled drawables, sorted anew each time; a canvas is walked as a tree, parents before
 * children, so children cover their parents. Both paths end in `DrawOne`, which gives each
 * drawable its own context. Opacity travels down the tree in that context, while the clip
 * rectangle lives in the list and is put back by hand.
 */
#include "engine/render/draw_scene.h"

#include <algorithm>
#include <tuple>

#include "base/console.h"
#include "base/shared_state.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/enabled_set.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"

namespace {

struct WorldEntry {
    // Compared from left to right, smallest drawn first. Heights z 5 and z 2 within one order
    // become -5 and -2, so the one at z 2 is drawn later, on top.
    std::tuple<int, float, std::uint64_t> order;
    Drawable* drawable;
};

// Kept from frame to frame for their memory.
struct Queues {
    std::vector<WorldEntry> world;
    std::vector<Canvas*> canvases;
};

DrawContext ContextOf(const SceneObject& object, const DrawContext& space) {
    DrawContext context = space;
    context.toPixels = space.worldToPixels * object.WorldMatrix();
    return context;
}

void DrawOne(Drawable& drawable, const DrawContext& space) {
    DrawContext context = ContextOf(drawable.Object(), space);
    context.blending = drawable.blending;
    Guarded("drawing", [&] { drawable.Draw(context); });
}

void DrawWorld(DrawList& list, const Camera& camera) {
    auto& queue = Shared<Queues>().world;
    queue.clear();
    for (Drawable* drawable : Shared<EnabledSet<Drawable>>().Items()) {
        // These are reached through their canvas in `DrawBranch`; queuing them too would draw them
        // twice.
        if (Canvas::Covers(drawable->Object())) continue;
        queue.push_back({{drawable->sortingOrder, -drawable->Object().Position().z, drawable->Serial()}, drawable});
    }
    std::ranges::sort(queue, {}, &WorldEntry::order);

    const DrawContext world{.list = list, .worldToPixels = camera.WorldToPixels()};
    for (const WorldEntry& entry : queue) DrawOne(*entry.drawable, world);
}

template <class T>
T* RunningAs(const std::unique_ptr<Component>& component) {
    return component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr;
}

void ApplyGroupsAndClips(const SceneObject& object, DrawContext& space) {
    for (const auto& component : object.Components()) {
        if (const auto* group = RunningAs<CanvasGroup>(component)) {
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
            space.alpha *= Clamp01(group->alpha);
        } else if (RunningAs<ClipRect>(component)) {
            // Intersecting means that a nested clip can only shrink the area.
            space.list.SetClip(
                space.list.Clip().Intersection(ContextOf(object, space).PixelBounds(object.LocalRect())));
        }
    }
}

// `space` is a copy, so a group's opacity never reaches siblings. Groups and clips are applied
// before anything is drawn, so their place among the components does not matter.
void DrawBranch(const SceneObject& object, DrawContext space) {
    const Rect outerClip = space.list.Clip();
    ApplyGroupsAndClips(object, space);
    if (space.alpha > 0) {
        for (const auto& component : object.Components()) {
            if (auto* drawable = RunningAs<Drawable>(component)) DrawOne(*drawable, space);
        }
        for (const SceneObject& child : object.Children()) {
            if (child.IsActive()) DrawBranch(child, space);
        }
    }
    space.list.SetClip(outerClip);
}

}  // namespace

void DrawScene(DrawList& list) {
    const Camera* camera = Camera::Main();
    // Without a camera the canvases still appear, on black.
    list.Reset(Screen::Viewport(), camera ? camera->backgroundColor : Color::Black());
    if (camera) DrawWorld(list, *camera);

    auto& canvases = Shared<Queues>().canvases;
    Canvas::ListAll(canvases);
    for (Canvas* canvas : canvases) {
        // The window may have been resized since the last update.
        canvas->FitToScreen();
        DrawBranch(canvas->Object(), {.list = list, .worldToPixels = Canvas::ToPixels()});
    }
}
