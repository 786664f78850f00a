// A star or a circle that flies in a curve to the progress bar, fades there, and returns to the pool.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

class Animator;
class SpriteRenderer;
class TrailRenderer;

enum class ObjectMoveType { STAR, CIRCLE };

class ObjectMoveEfx : public Component {
public:
    // Names of the animator's clips. A flight takes as long as its clip.
    std::vector<std::string> zoomClips;
    float timeStandOnScene = 1;
    float timeFadeOut = 1;
    Ref<SpriteRenderer> star;
    Ref<SpriteRenderer> circle;
    // Those on the same object, unless set.
    Ref<TrailRenderer> trail;
    Ref<Animator> anim;

    // The points are local positions, and `dir` bends the way. `onComp` runs when it has faded.
    void Run(ObjectMoveType type, int clipIndex, Action onComp, Vec3 from, Vec3 to, float rotate, Vec3 dir);

    static Vec3 RandomDir();
    // A quadratic curve that snaps onto `p2` near its end.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

protected:
    void OnCreate() override;

private:
    Task Fly(float seconds, Vec3 from, Vec3 to, float rotate, Vec3 dir);
    float StartClip(int clipIndex);
    SpriteRenderer& Look() const;

    Action onCompleted;
    ObjectMoveType currType = ObjectMoveType::STAR;
};
