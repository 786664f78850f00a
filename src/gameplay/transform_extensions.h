// Reads and sets single coordinates of a transform, and its turn in the plane.
#pragma once

#include "engine/scene/transform.h"

// Small functions that read or replace one part of a Transform. A setter for a single coordinate
// reads its neighbour in the same space and writes both back together, so world and local values
// never mix in one call. Where a Space can be given it defaults to World, while scales are local
// throughout.
enum class Space { World, Self };

// clang-format off
namespace TransformExtensions {

inline Vec3 GetPosition(const Transform& t) { return t.Position(); }
inline float GetPosX(const Transform& t) { return t.Position().x; }
inline float GetPosY(const Transform& t) { return t.Position().y; }
inline float GetLocalPosY(const Transform& t) { return t.LocalPosition().y; }

inline void SetPosition(Transform& t, Vec3 position, Space space = Space::World) {
    space == Space::World ? t.SetPosition(position) : t.SetLocalPosition(position);
}
inline void SetPosition(Transform& t, float x, float y, float z) { t.SetPosition(Vec3(x, y, z)); }
inline void SetX(Transform& t, float x) { t.SetPosition(Vec2(x, GetPosY(t))); }
inline void SetY(Transform& t, float y) { t.SetPosition(Vec2(GetPosX(t), y)); }
inline void SetLocalPosition(Transform& t, Vec3 position) { t.SetLocalPosition(position); }
inline void SetLocalY(Transform& t, float y) { t.SetLocalPosition(t.LocalPosition().x, y); }
inline void SetLocalZ(Transform& t, float z) { t.SetLocalPosition(Vec3(Vec2(t.LocalPosition()), z)); }

inline Vec3 GetScale(const Transform& t) { return t.LocalScale(); }
inline float GetScaleX(const Transform& t) { return t.LocalScale().x; }
inline float GetScaleY(const Transform& t) { return t.LocalScale().y; }

inline void SetScale(Transform& t, float scale) { t.SetLocalScale(scale); }
inline void SetScale(Transform& t, Vec3 scale) { t.SetLocalScale(scale); }
// Resets the z scale to 1, whereas SetScaleX and SetScaleY keep the z they find.
inline void SetScale(Transform& t, float x, float y) { t.SetLocalScale(Vec3(x, y, 1)); }
inline void SetScaleX(Transform& t, float x) { t.SetLocalScale(Vec3(x, GetScaleY(t), t.LocalScale().z)); }
inline void SetScaleY(Transform& t, float y) { t.SetLocalScale(Vec3(GetScaleX(t), y, t.LocalScale().z)); }

// Each angle within [0, 360).
inline Vec3 GetRotation(const Transform& t) { return glm::mod(Vec3(Vec2(t.LocalEuler()), t.Rotation()), 360.0f); }
// Within [-180, 180).
inline float GetRotation2D(const Transform& t, Space space = Space::World) {
    // A turn of 270 degrees comes out as -90, so the sign tells the shorter way round.
    return SignedAngle(space == Space::World ? t.Rotation() : t.LocalRotation());
}

inline void SetRotation2D(Transform& t, float degrees, Space space = Space::World) {
    space == Space::World ? t.SetRotation(degrees) : t.SetLocalRotation(degrees);
}
inline void SetRotation(Transform& t, Vec3 degrees, Space space = Space::World) {
    // The turn goes first, in the space asked for; the local angle it results in is then read back
    // and written with x and y, which are local in either space. Under a parent turned by 30, a
    // world z of 90 is stored as a local 60.
    SetRotation2D(t, degrees.z, space);
    t.SetLocalEuler(Vec3(Vec2(degrees), t.LocalRotation()));
}

}  // namespace TransformExtensions
// clang-format on
