/*
 * The view is a matrix from canvas units to world units, built from the camera's position,
 * rotation and size; its inverse takes world positions to the screen. Enabled cameras register in
 * a shared set, from which Main picks the highest serial.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "base/shared_state.h"
#include "engine/render/canvas.h"
#include "engine/render/enabled_set.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"

namespace {

Affine CanvasToWorldMatrix(const Camera& camera) {
    // With size 5 and a canvas 1000 units high, one canvas unit covers 0.01 world units.
    const float unitsPerCanvasUnit = 2 * camera.size / Screen::CanvasSize().y;
    return Affine::From(camera.Object().Position(), camera.Object().Rotation(), Vec2(unitsPerCanvasUnit));
}

}  // namespace

Camera* Camera::Main() {
    const auto cameras = Shared<EnabledSet<Camera>>().Items();
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &Camera::Serial);
}

Affine Camera::WorldToPixels() const {
    return Canvas::ToPixels() * CanvasToWorldMatrix(*this).Inverse();
}

Vec2 Camera::WorldToCanvas(Vec2 position) const {
    return CanvasToWorldMatrix(*this).Inverse().Point(position);
}

void Camera::OnEnable() {
    Shared<EnabledSet<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Shared<EnabledSet<Camera>>().Remove(*this);
}
