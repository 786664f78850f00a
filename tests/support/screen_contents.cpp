/*
 * Decides what a player could see and click, going by the engine's own hit tests. IsShown asks
 * whether an object has some visible area inside its window. IsWithinReach builds on that and asks
 * what the pointer would meet at the object's centre. ObjectsOnCanvases supplies the order that
 * settles which of two objects lies in front.
 */
#include "support/screen_contents.h"

#include <algorithm>

#include "engine/controls/handler_search.h"
#include "engine/controls/hit_test.h"
#include "engine/controls/selectable.h"
#include "engine/render/canvas.h"

namespace {

constexpr float faintestAlpha = 0.05f;

void CollectActive(SceneObject& object, std::vector<SceneObject*>& found) {
    // An inactive object takes its whole subtree out of the list. LiesBehind relies on a parent
    // standing before its children.
    if (!object.IsActive()) return;
    found.push_back(&object);
    for (SceneObject& child : object.Children()) CollectActive(child, found);
}

bool LiesBehind(const SceneObject& back, const SceneObject& front) {
    const std::vector<SceneObject*> objects = ObjectsOnCanvases();
    return std::ranges::find(objects, &back) < std::ranges::find(objects, &front);
}

}  // namespace

std::vector<SceneObject*> ObjectsOnCanvases() {
    std::vector<SceneObject*> found;
    for (Canvas* canvas : Canvas::All()) CollectActive(canvas->Object(), found);
    return found;
}

bool MatchesPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (MatchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

Vec2 CenterOnCanvas(const SceneObject& object) {
    return object.WorldMatrix().Point(object.LocalRect().Center());
}

bool IsShown(const SceneObject& object) {
    if (!object.IsActiveInScene() || object.WorldMatrix().Determinant() == 0) return false;
    // A text may be set around a point, with no rectangle of its own.
    const Rect area = Rect::Around(object.LocalRect().Center(), glm::max(object.Size(), 1.0f));
    const Rect bounds = HitTest::BoundsOnCanvas(object, area);
    const Rect window = HitTest::WindowOnto(object);
    // Negative on both axes means overlap: against a window from 0 to 100, bounds from 90 to 120
    // give -10, while bounds from 100 to 120 give 0, which merely touch and do not count as shown.
    const Vec2 gap = glm::max(window.min - bounds.Max(), bounds.min - window.Max());
    return gap.x < 0 && gap.y < 0 && HitTest::InheritedAlpha(object) >= faintestAlpha;
}

bool IsWithinReach(const SceneObject& object) {
    if (!IsShown(object)) return false;
    const Vec2 center = CenterOnCanvas(object);
    if (!HitTest::WindowOnto(object).Contains(center)) return false;
    if (const auto* control = object.Get<Selectable>()) {
        return control->IsInteractable() && HitTest::ClickTargetAt(center) == &object;
    }
    const SceneObject* hit = HitTest::ObjectAt(center);
    if (hit && hit->IsInside(object)) return true;
    // An object that handles the pointer must itself be hit, or something inside it. One that does
    // not is within reach if the pointer meets nothing there, or only something that lies behind
    // it.
    const bool handlesPointer = FindRunning<PointerHandler>(object) || FindRunning<DragHandler>(object);
    return !handlesPointer && (hit == nullptr || LiesBehind(*hit, object));
}
