// Many short-lived sprites, thrown out in bursts or at a steady rate.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// One value, or two between which each particle draws its own.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float Draw() const;

    float min;
    float max;
};

struct Particle {
    // In the system's space.
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    float size = 1;
    // Degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    float startLifetime = 1;
    // At zero or below the particle is gone.
    float remainingLifetime = 1;
    Color color;
};

class ParticleSystem : public Drawable {
public:
    // Where particles start: Circle anywhere within `radius` and Ring on it, both flying outwards; Point and Box
    // (`boxSize`) fly towards `direction`, give or take half of `spread`.
    enum class Shape { Point, Circle, Ring, Box };
    // Local particles move, turn and scale with the object; world particles are left behind.
    enum class Space { Local, World };
    // What a particle looks like when there is no sprite.
    enum class Look { Disc, Glow, Square, Diamond };

    void Emit(int count);
    // Start and end the steady emission. Live particles finish their lives.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    void Clear() { particles.clear(); }

    // May be changed in place. Valid until the next emission or frame.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(DrawContext& context) override;

    // Particles a second while playing.
    float rate = 0;
    int maxParticles = 256;
    // Plays from the first frame after each time it is enabled.
    bool playOnEnable = false;
    // `Play` on an empty system starts it as if it had been running for a lifetime.
    bool prewarm = false;
    bool unscaledTime = false;
    Space space = Space::Local;

    Shape shape = Shape::Point;
    float radius = 0;
    Vec2 boxSize{1, 1};
    float direction = 90;
    float spread = 360;

    FloatRange startLifetime = 1;
    FloatRange startSpeed = 1;
    // A particle's width.
    FloatRange startSize = 0.1f;
    FloatRange startRotation = 0;
    FloatRange spin = 0;
    Color startColor;
    // When there are any, each particle takes one of these, times `startColor`.
    std::vector<Color> palette;

    // Factors over a particle's age from 0 to 1.
    Gradient colorOverLife;
    std::function<float(float age)> sizeOverLife;

    // The rate, per second, at which speed dies away.
    float drag = 0;
    Vec2 gravity{0, 0};

    // Particles rebound from the colliders of this layer, keeping the share `bounce` of their speed.
    bool collides = false;
    std::string collisionLayer;
    float bounce = 0.5f;

    Sprite sprite;
    Look look = Look::Disc;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Particle NewParticle() const;
    void EmitSteadily(float seconds);
    void Prewarm();
    void Simulate(float seconds);
    void Rebound(Particle& particle, Vec2 from) const;
    void DrawParticle(const DrawContext& context, const Particle& particle) const;

    std::vector<Particle> particles;
    // The fraction of a particle that the steady emission still owes.
    float owed = 0;
    bool playing = false;
    bool justEnabled = false;
};
