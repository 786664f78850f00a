// A group of decorations beside the road.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

class SpriteRenderer;

// Destroys the slots that it doesn't use, and so can be set up only once.
class TrashChild : public Component {
public:
    // The slots, each on an object of its own that may also have a ShadowCaster.
    std::vector<Ref<SpriteRenderer>> trashes;
    bool canRotate = false;

    Vec3 offset{};
    int currSize = 0;
    std::vector<Ref<SpriteRenderer>> allTrashes;

    // They show the skin's second decoration sprite when the object's name contains "01", and else its first.
    void SetSize(int size, bool enabledCollider);
    void SetFlip(float x, float y);
    void SetChildRotate(float rotate);
    void SetChildPositionOffset(float x, float y, float z);
    void SetActive(bool active);
    // Hides one slot at random, or shows all.
    void SetHide(bool isRandom);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void BringRandomSlotForward();
    void MoveSlots(Vec3 by);
};
