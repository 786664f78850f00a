// Cycles the skin's background and light colours as the notes are hit, and throws the particles of taps and beats.
#pragma once

#include <array>
#include <vector>

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "engine/tween/tween.h"

class Camera;
class Light2D;
class ParticleSystem;
class SpriteRenderer;

// Every reference may be absent, and the static operations do nothing without an instance.
class BGColorHelper : public Component, public SingleInstance<BGColorHelper> {
public:
    // These two take the background colour, and the third the light's.
    Ref<Camera> targetCamera;
    Ref<SpriteRenderer> targetSprite;
    Ref<SpriteRenderer> targetLightFake;
    // Outside a skin.
    Color colorLightDefault{1, 0, 0, 1};
    Color colorBackgroundDefault{0, 1, 1, 1};
    float notesToChangeColor = 10;
    float alphaLight = 0.15f;
    float animateTime = 0.3f;
    // Bursts in the new light colour at each change.
    Ref<ParticleSystem> particleColor;
    int particleColorEmit = 3;
    Ref<ParticleSystem> defaultParticleOnBeat;

    static void Init(const std::vector<Color>& bgs, const std::vector<Color>& lights, ParticleSystem* particleMap);
    // Counts a hit, and changes the colours when enough have come or when forced.
    static void GoToNextColor(bool force);
    static void EmitParticle(int emitCount);
    static void ResetColor(float time);

    // A light colour of the skin; transparent black when there is no such.
    static Color GetColor(int index);
    // The background and the light, as they are now.
    static std::array<Color, 2> GetColor();

protected:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;

private:
    void BindLight();
    void ChangeColor();
    void SetBackground(Color color);
    void TintLights(Color color, float seconds);
    void UseBeatParticles(ParticleSystem* particles);

    Ref<Light2D> targetLight;
    Ref<ParticleSystem> currParticleOnBeat;
    std::vector<Color> bgColors;
    std::vector<Color> lightColors;
    Color background;
    int nextIndexColor = 0;
    float noteCount = 0;
};
