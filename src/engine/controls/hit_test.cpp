#include "engine/controls/hit_test.h"

#include <ranges>

#include "base/shared_state.h"
#include "engine/controls/graphic.h"
#include "engine/controls/handler_search.h"
#include "engine/controls/pointer_handlers.h"
#include "engine/render/canvas.h"
#include "engine/screen.h"

namespace HitTest {
namespace {

// Kept from frame to frame for its memory.
struct Scratch {
    std::vector<Canvas*> canvases;
};

bool Covers(const SceneObject& object, Vec2 point) {
    const Affine& matrix = object.WorldMatrix();
    const Rect area = object.LocalRect();
    return matrix.Determinant() != 0 && area.size.x > 0 && area.size.y > 0 &&
           area.Contains(matrix.Inverse().Point(point));
}

bool StopsPointer(const SceneObject& object) {
    const auto* graphic = FindRunning<Graphic>(object);
    return (graphic && graphic->blocksPointer) || FindRunning<PointerHandler>(object) ||
           FindRunning<DragHandler>(object) || FindRunning<WheelHandler>(object);
}

SceneObject* Search(SceneObject& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    const auto* group = FindRunning<CanvasGroup>(object);
    if (group && !group->blocksPointer) return nullptr;
    const bool covers = Covers(object, point);
    if (!covers && FindRunning<ClipRect>(object)) return nullptr;

    for (SceneObject& child : object.Children() | std::views::reverse) {
        if (SceneObject* hit = Search(child, point)) return hit;
    }
    return covers && StopsPointer(object) ? &object : nullptr;
}

Rect ScreenArea() {
    return Rect::Around({0, 0}, Screen::CanvasSize());
}

}  // namespace

SceneObject* ObjectAt(Vec2 point) {
    if (!ScreenArea().Contains(point)) return nullptr;
    auto& canvases = Shared<Scratch>().canvases;
    Canvas::ListAll(canvases);
    for (Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* hit = Search(canvas->Object(), point)) return hit;
    }
    return nullptr;
}

SceneObject* ClickTargetAt(Vec2 point) {
    return NearestWith<PointerHandler>(ObjectAt(point));
}

Rect BoundsOnCanvas(const SceneObject& object, Rect area) {
    const Affine& matrix = object.WorldMatrix();
    const Vec2 size = glm::abs(matrix.xAxis) * area.size.x + glm::abs(matrix.yAxis) * area.size.y;
    return Rect::Around(matrix.Point(area.Center()), size);
}

Rect WindowOnto(const SceneObject& object) {
    const Rect outer = object.Parent() ? WindowOnto(*object.Parent()) : ScreenArea();
    return FindRunning<ClipRect>(object) ? outer.Intersection(BoundsOnCanvas(object, object.LocalRect())) : outer;
}

float InheritedAlpha(const SceneObject& object) {
    const auto* group = FindRunning<CanvasGroup>(object);
    return (group ? group->alpha : 1) * (object.Parent() ? InheritedAlpha(*object.Parent()) : 1);
}

}  // namespace HitTest
