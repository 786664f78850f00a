#include "scenes/play/road_framing.h"

#include <algorithm>

#include "engine/screen.h"
#include "gameplay/feedback/camera_follow.h"
#include "gameplay/level/speed.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/map_regenaration.h"

namespace {

constexpr float secondsInView = 1;
// World units, for the camera's lag and for an avatar that runs off the middle of the road.
constexpr float margin = 0.4f;
constexpr float narrowestHalfWidth = 5.6f;
constexpr float zoomOutFactors[] = {1.12f, 1.2f, 1.3f};

}  // namespace

// The farthest that the road can stray is straight along a diagonal, and the camera may turn that towards the screen's
// nearest edge.
float RoadFraming::BaseSize(float speed) {
    const Vec2 farthest = DirectionAt(45) * UnitsPerSecond(speed) * secondsInView - Vec2(0, lead);
    const float halfWidth = std::max(glm::length(farthest) + margin, narrowestHalfWidth);
    return halfWidth * Screen::CanvasSize().y / Screen::CanvasSize().x;
}

void RoadFraming::Fit() {
    CameraFollow& follow = *Object().Get<CameraFollow>();
    const MapRegenaration* road = MapRegenaration::instance();
    const bool hasRoad = road && !road->allMaps.empty();
    const float size = BaseSize(hasRoad ? follow.target->speed : 0);
    if (size == fittedSize) return;

    fittedSize = size;
    follow.zoomSizes = {size};
    for (const float factor : zoomOutFactors) follow.zoomSizes.push_back(size * factor);
    constexpr float refitSeconds = 0.3f;
    follow.SetZoom(refitSeconds, true);
}
