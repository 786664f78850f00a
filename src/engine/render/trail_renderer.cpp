/*
 * Records where the object has been and draws it as a ribbon from the newest point to the oldest.
 * After each update the points age, the expired ones go, and a new one is added once the object
 * has moved far enough. Draw rebuilds the ribbon from those points each time, with the object's
 * present position in front while it emits.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/scene/scene_object.h"

void TrailRenderer::OnAfterUpdate() {
    for (Point& point : points) point.age += Time::Delta();
    DropExpired();
    // Ageing comes before this, so a trail that no longer emits still runs out.
    if (!emitting) return;

    const Vec2 position = Object().Position();
    if (points.empty() || glm::distance(points.back().position, position) >= Spacing()) points.push_back({position});
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

// Points much closer than the line is wide would fold its inner edge over itself at a turn.
float TrailRenderer::Spacing() const {
    return std::max(minVertexDistance, std::max(startWidth, endWidth) * 0.4f);
}

// The tail slides along its piece instead of jumping from point to point.
void TrailRenderer::DropExpired() {
    // Ages fall from front to back, so everything before the first live point has expired.
    const auto firstLive = std::ranges::find_if(points, [&](const Point& point) { return point.age < time; });
    if (firstLive == points.begin()) return;
    if (firstLive == points.end()) return Clear();

    Point& tail = *std::prev(firstLive);
    // With a time of 1 and ages of 1.2 and 0.7, the tail lands (1 - 0.7) / (1.2 - 0.7) = 0.6 of
    // the way from the live point to the old one. Its age becomes exactly `time`, so it counts as
    // expired again next frame and slides on. The divisor is above zero, as the tail has expired
    // and the other has not.
    tail = {Lerp(firstLive->position, tail.position, (time - firstLive->age) / (tail.age - firstLive->age)), time};
    points.erase(points.begin(), std::prev(firstLive));
}

void TrailRenderer::TraceRibbon() {
    ribbon.clear();
    if (emitting) ribbon.push_back({Object().Position()});
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        // A point just left behind would make a tiny first piece with an erratic direction, so it
        // is skipped until the head is half a spacing away.
        const bool crowdsHead =
            ribbon.size() == 1 && glm::distance(ribbon[0].position, point->position) < Spacing() / 2;
        if (!crowdsHead) ribbon.push_back({point->position});
    }

    const auto stepTo = [&](std::size_t i) {
        return i == 0 ? 0 : glm::distance(ribbon[i - 1].position, ribbon[i].position);
    };
    float length = 0;
    for (std::size_t i = 0; i < ribbon.size(); ++i) length += stepTo(i);
    float along = 0;
    for (std::size_t i = 0; i < ribbon.size(); ++i) {
        along += stepTo(i);
        // Goes by distance, not by index, so uneven pieces taper evenly. A trail without length
        // takes the start's look instead of dividing by zero.
        const float share = length > 0 ? along / length : 0;
        ribbon[i].width = Lerp(startWidth, endWidth, share);
        ribbon[i].color = gradient.At(share);
    }
}

void TrailRenderer::Draw(DrawContext& context) {
    TraceRibbon();
    Shapes::Ribbon(context.InWorld(), ribbon);
}
