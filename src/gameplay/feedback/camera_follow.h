// Keeps the camera on the player, and turns, zooms and shakes it.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/single_instance.h"
#include "engine/tween/tween.h"

class Camera;
class PlayerController;

// On the camera's object, which keeps the distance from the player that the scene gave it.
class CameraFollow : public Component, public SingleInstance<CameraFollow> {
public:
    // Given to SetRotate, turns the camera upright.
    static constexpr float upright = -1;

    Ref<PlayerController> target;
    // The camera's base size, and then at least one to zoom to.
    std::vector<float> zoomSizes;
    // How much of a shake's strength moves the camera.
    float shakeShare = 0.3f;

    void Init();
    // Goes to a random size and back to the base by turns. Only a reset cuts in on a zoom that is running.
    void SetZoom(float time, bool isReset);
    // Turns further by `rotate` degrees. Only `upright` cuts in on a turn that is running.
    void SetRotate(float rotate, float time);
    // Zooms or turns, as the tuning's list of camera behaviours says next.
    void Change(float time, float value);
    void Shake(Tweens::Shake shake);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterUpdate() override;

private:
    void Follow();
    void Rotate();
    void Zoom();

    Ref<Camera> camera;
    // Shaken in the camera's place, since following would smooth the camera's own shaking away.
    Ref<SceneObject> tremor;
    Vec3 offset{};
    Vec3 velocity{};

    float currRotate = 0;
    float newRotate = 0;
    float totalTimeRotate = 0;
    float elapsedTimeRotate = 0;
    bool isRotating = false;

    float currZoom = 0;
    float nextZoom = 0;
    float totalTimeZoom = 1;
    float elapsedTimeZoom = 0;
    bool isZooming = false;
    bool isZoomOut = false;

    std::vector<int> cameraBehaviour;
    std::size_t cameraBehaviourCount = 0;
};
