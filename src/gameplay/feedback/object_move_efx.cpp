/*
 * Flies a pooled star or circle along a curve, lets it stand, fades it out and recycles it. Run
 * resets what an earlier use may have left behind and starts the Fly task, whose length comes from
 * the animation clip that StartClip triggers. Look picks the sprite that matches the current type,
 * so `currType` must be set before it is used.
 */
#include "gameplay/feedback/object_move_efx.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/object_pool.h"

namespace {

constexpr float trailWidth = 0.25f;
constexpr float snapFromShare = 0.95f;
constexpr float snapDistance = 0.05f;

}  // namespace

void ObjectMoveEfx::OnCreate() {
    if (!trail) trail = Object().Get<TrailRenderer>();
    if (!anim) anim = Object().Get<Animator>();
}

void ObjectMoveEfx::Run(ObjectMoveType type, int clipIndex, Action onComp, Vec3 from, Vec3 to, float rotate, Vec3 dir) {
    // A goal that is not a number or an inactive object ends the effect at once, and `onComp` is
    // not called.
    if (std::isnan(to.x) || std::isnan(to.y) || !Object().IsActiveInScene()) return ObjectPool::Recycle(*this);
    from.z = to.z = 0;
    currType = type;
    onCompleted = std::move(onComp);
    star->Object().SetActive(type == ObjectMoveType::STAR);
    circle->Object().SetActive(type == ObjectMoveType::CIRCLE);
    Look().color.a = 1;
    Object().SetLocalScale(1);
    Object().SetLocalPosition(from);
    // Cleared after the move to `from`, or the trail would draw a streak from the object's last
    // place.
    if (trail) trail->Clear();

    // An earlier flight on this object would otherwise go on moving it alongside the new one.
    StopAllTasks();
    StartTask(Fly(StartClip(clipIndex), from, to, rotate, dir));
}

// Returns its length.
float ObjectMoveEfx::StartClip(int clipIndex) {
    // A length of 0 makes Fly skip its curve and place the object straight at the goal.
    if (zoomClips.empty() || !anim) return 0;
    // An index outside the list takes the nearest clip: of three clips, 7 gives the last and -1
    // the first.
    const std::string& name = zoomClips[std::clamp(clipIndex, 0, static_cast<int>(zoomClips.size()) - 1)];
    anim->SetTrigger(name);
    const AnimationClip* clip = anim->FindClip(name);
    return clip ? clip->length : 0;
}

Task ObjectMoveEfx::Fly(float seconds, Vec3 from, Vec3 to, float rotate, Vec3 dir) {
    for (float time = 0; time < seconds;) {
        time += Time::Delta();
        const float share = Clamp01(time / seconds);
        Object().SetLocalPosition(CalculateCubicBezierPoint(share, from, from + dir, to));
        Object().SetRotation(share * rotate);
        // A trail's width ignores all scales, the parent's too.
        if (trail) trail->startWidth = trailWidth * glm::length(Object().WorldMatrix().xAxis);
        co_await NextFrame;
    }

    Object().SetLocalPosition(to);
    co_await Seconds(timeStandOnScene);
    for (float time = 0; time < timeFadeOut;) {
        time += Time::Delta();
        Look().color.a = 1 - Clamp01(time / timeFadeOut);
        co_await NextFrame;
    }
    // Called before the object goes back to the pool, while it still belongs to this flight.
    Call(onCompleted);
    ObjectPool::Recycle(*this);
}

SpriteRenderer& ObjectMoveEfx::Look() const {
    return currType == ObjectMoveType::STAR ? *star : *circle;
}

Vec3 ObjectMoveEfx::RandomDir() {
    struct Bend {
        Vec3 direction;
        float longest;
    };
    constexpr float shortest = 2.5f;
    constexpr std::array<Bend, 4> bends{{{{0, 1, 0}, 6}, {{0, -1, 0}, 6}, {{1, 0, 0}, 6}, {{-1, 0, 0}, 4}}};
    const Bend& bend = bends[Random::Int(0, bends.size())];
    // The bend is 2.5 to 6 units long, but to the left at most 4.
    return bend.direction * Random::Float(shortest, bend.longest);
}

Vec3 ObjectMoveEfx::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // Halfway from (0, 0) over (0, 4) to (10, 0), the inner points are (0, 2) and (5, 2), and the
    // result is (2.5, 2).
    const Vec3 point = Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
    return t >= snapFromShare && glm::distance(point, p2) > snapDistance ? p2 : point;
}
