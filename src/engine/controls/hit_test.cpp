/*
 * Finds objects under a point by walking the canvases and their children from last to first, so
 * that the later one wins where they overlap. A hit need not handle clicks itself; the click
 * target is then sought among its ancestors. Clips and alpha are gathered the other way, from an
 * object up through its parents.
 */
#include "engine/controls/hit_test.h"

#include "base/shared_state.h"
#include "engine/controls/graphic.h"
#include "engine/controls/handler_search.h"
#include "engine/controls/pointer_handlers.h"
#include "engine/render/canvas.h"
#include "engine/render/outline.h"
#include "engine/screen.h"

namespace HitTest {
namespace {

// Kept from frame to frame for its memory.
struct Scratch {
    std::vector<Canvas*> canvases;
};

// Brings the point into the object's own units, so turned objects are tested by their true shape.
// An object scaled to nothing has no inverse matrix and covers nothing.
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

// An inactive object, or a group that lets the pointer through, takes its whole subtree out of the
// search.
SceneObject* Search(SceneObject& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    const auto* group = FindRunning<CanvasGroup>(object);
    if (group && !group->blocksPointer) return nullptr;
    const bool covers = Covers(object, point);
    // Only a clip ends the search here: children may reach beyond a parent that does not clip.
    if (!covers && FindRunning<ClipRect>(object)) return nullptr;

    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* hit = Search(*child, point)) return hit;
    }
    // The object comes after its children, which lie on top of it.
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
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* hit = Search((*canvas)->Object(), point)) return hit;
    }
    return nullptr;
}

SceneObject* ClickTargetAt(Vec2 point) {
    return NearestWith<PointerHandler>(ObjectAt(point));
}

Rect BoundsOnCanvas(const SceneObject& object, Rect area) {
    return Outline::Bounds(object.WorldMatrix(), area);
}

// Narrows the screen by each clip on the way down from the root. A turned clip counts with its
// upright bounding box, so the result can be larger than what really shows.
Rect WindowOnto(const SceneObject& object) {
    const Rect outer = object.Parent() ? WindowOnto(*object.Parent()) : ScreenArea();
    return FindRunning<ClipRect>(object) ? outer.Intersection(BoundsOnCanvas(object, object.LocalRect())) : outer;
}

// Groups of 0.5 within 0.5 give 0.25; an object without a group counts as 1.
float InheritedAlpha(const SceneObject& object) {
    const auto* group = FindRunning<CanvasGroup>(object);
    return (group ? group->alpha : 1) * (object.Parent() ? InheritedAlpha(*object.Parent()) : 1);
}

}  // namespace HitTest
