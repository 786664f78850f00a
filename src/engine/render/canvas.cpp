/*
 * Canvases are registered from creation to destruction, enabled or not: Covers needs them all,
 * while ListAll filters out those that aren't running.
 */
#include "engine/render/canvas.h"

#include <algorithm>

#include "base/shared_state.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"

namespace {

struct Canvases {
    std::vector<Canvas*> created;
};

}  // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> list;
    ListAll(list);
    return list;
}

void Canvas::ListAll(std::vector<Canvas*>& list) {
    // Copies into the caller's vector, which can reuse its memory from call to call.
    list = Shared<Canvases>().created;
    std::erase_if(list, [](const Canvas* canvas) { return !canvas->IsRunning(); });
    // The serial settles equal sorting orders, so the order is the same on every call.
    std::ranges::sort(list, {}, [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->Serial()); });
}

bool Canvas::Covers(const SceneObject& object) {
    const auto& canvases = Shared<Canvases>().created;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (std::ranges::any_of(canvases, [&](const Canvas* canvas) { return &canvas->Object() == above; })) {
            return true;
        }
    }
    return false;
}

Affine Canvas::ToPixels() {
    const float scale = Screen::PixelsPerUnit();
    // The y axis is negated because canvas and window count y in opposite directions.
    return {{scale, 0}, {0, -scale}, Screen::CanvasToWindow({0, 0})};
}

void Canvas::FitToScreen() {
    Object().SetSize(Screen::CanvasSize());
}

void Canvas::OnCreate() {
    Shared<Canvases>().created.push_back(this);
    // Gives the object its size at once instead of at the first update.
    FitToScreen();
}

void Canvas::OnDestroy() {
    std::erase(Shared<Canvases>().created, this);
}
