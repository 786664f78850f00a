/*
 * Moves, emits and draws particles. Each update first ages and moves the living ones and then adds
 * those that are due, so a new particle is first shown where it was born. Steady emission, bursts
 * and prewarming all create particles through `Emit`, which keeps to the maximum. Positions and
 * velocities stay in the chosen space, and both collision and drawing convert from it. Drawing
 * changes no particle.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/shared_state.h"
#include "engine/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"

namespace {

// A white, round sprite whose opacity depends on the share of the way from its centre to its edge.
Sprite RoundSprite(float (*opacityAt)(float share)) {
    constexpr int side = 128;
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from the middle of each pixel. It is near 0 at the centre, 1 at the edge of
            // the circle and above 1 in the corners.
            const float share = glm::length((Vec2(x, y) + 0.5f) / (side / 2.0f) - 1.0f);
            picture.At(x, y) = ToPixel(Color::White(opacityAt(share)));
        }
    }
    return Sprite::FromPicture(std::move(picture));
}

// Four vertices a particle, where a shape would take dozens.
struct RoundLooks {
    // The opacity falls from 1 to 0 between the shares 0.96 and 0.98, little more than a pixel of
    // the 64 in the radius, which smooths the edge.
    Sprite disc = RoundSprite([](float share) { return (0.98f - share) * 48; });
    Sprite glow = RoundSprite([](float share) { return Shapes::GlowStrength(share * 1.02f); });
};

constexpr Rect unitSquare{{-0.5f, -0.5f}, {1, 1}};
// The outlines are one unit wide, because `DrawParticle` scales them by the particle's width.
constexpr std::array<Vec2, 4> square{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
constexpr std::array<Vec2, 4> diamond{{{0, -0.7f}, {0.5f, 0}, {0, 0.7f}, {-0.5f, 0}}};

}  // namespace

float FloatRange::Draw() const {
    // A fixed value uses up no random number.
    return min == max ? min : Random::Float(min, max);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not postponed.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) particles.push_back(NewParticle());
}

void ParticleSystem::Play() {
    if (!playing && prewarm && particles.empty()) Prewarm();
    playing = true;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Playing waits for the next update, so settings made right after enabling still count.
    justEnabled = true;
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    // Leaves the system empty, which `Play` requires before it will prewarm again.
    Clear();
}

void ParticleSystem::OnUpdate() {
    // The flag is cleared even when `playOnEnable` is off, so turning that on later does not start
    // a system that is already enabled.
    if (std::exchange(justEnabled, false) && playOnEnable) Play();
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Simulate(seconds);
    if (playing) EmitSteadily(seconds);
}

void ParticleSystem::EmitSteadily(float seconds) {
    // The fraction carries over, so low rates work at any frame rate. At 50 a second and 60 frames
    // a second, 0.83 is owed after one frame and none is emitted; after the next it is 1.67, so
    // one is emitted and 0.67 stays. The cap limits the burst after a long frame.
    owed = std::min(owed + rate * seconds, static_cast<float>(maxParticles));
    const float due = std::floor(owed);
    owed -= due;
    Emit(static_cast<int>(due));
}

// Runs through the longest lifetime in 60 steps, so 3 seconds pass in steps of 0.05. Emitting
// between the steps leaves particles of all ages.
void ParticleSystem::Prewarm() {
    constexpr int steps = 60;
    for (int step = 0; step < steps; ++step) {
        Simulate(startLifetime.max / steps);
        EmitSteadily(startLifetime.max / steps);
    }
}

Particle ParticleSystem::NewParticle() const {
    const bool isRound = shape == Shape::Circle || shape == Shape::Ring;
    // Ring and Circle use the same heading for the starting place and the velocity, which is what
    // makes particles fly outwards.
    const Vec2 heading =
        DirectionAt(isRound ? Random::Float(0, 360) : direction + Random::Float(-spread / 2, spread / 2));

    Particle particle{.velocity = heading * startSpeed.Draw(),
                      .size = startSize.Draw(),
                      .rotation = startRotation.Draw(),
                      .spin = spin.Draw(),
                      .startLifetime = startLifetime.Draw(),
                      .color = startColor};
    particle.remainingLifetime = particle.startLifetime;
    if (!palette.empty()) particle.color = startColor * palette[Random::Int(0, static_cast<int>(palette.size()))];

    if (shape == Shape::Ring) particle.position = heading * radius;
    // The root spreads particles evenly over the area. The inner half of the radius holds a
    // quarter of the area, and a draw of 0.25 lands exactly at half.
    if (shape == Shape::Circle) particle.position = heading * radius * std::sqrt(Random::Float(0, 1));
    if (shape == Shape::Box) particle.position = boxSize * Vec2{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)};
    // Converted once, at birth, so the object's later movement does not carry them along. The size
    // is not converted.
    if (space == Space::World) {
        particle.position = Object().WorldMatrix().Point(particle.position);
        particle.velocity = Object().WorldMatrix().Direction(particle.velocity);
    }
    return particle;
}

void ParticleSystem::Simulate(float seconds) {
    // An exponential makes the drag independent of the frame rate: two half steps keep the same
    // share as one whole step. A drag of 1 keeps about 37% after a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        const Vec2 from = particle.position;
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (collides) Rebound(particle, from);
    }
    // Erased only after the loop, since removing particles inside it would upset the iteration.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

// Obstacles are small and roundish, so the line from the obstacle's centre serves as the normal.
void ParticleSystem::Rebound(Particle& particle, Vec2 from) const {
    const Affine toWorld = space == Space::Local ? Object().WorldMatrix() : Affine();
    const Collider* obstacle = Physics::OverlapPoint(toWorld.Point(particle.position), collisionLayer);
    // Only entering an obstacle counts. A particle that was already inside, perhaps because the
    // obstacle moved over it, may fly out instead of being turned back again and again.
    if (!obstacle || obstacle->Contains(toWorld.Point(from))) return;

    // The obstacle's centre is brought into the particle's space, where the velocity is reflected.
    const Vec2 normal = DirectionAt(AngleOf(from - toWorld.Inverse().Point(obstacle->Object().Position())));
    // Back to the last place outside. With normal (0, 1) and a bounce of 0.5, velocity (3, -4)
    // becomes (1.5, 2).
    particle.position = from;
    particle.velocity = glm::reflect(particle.velocity, normal) * bounce;
}

void ParticleSystem::Draw(DrawContext& context) {
    const DrawContext inSpace = space == Space::World ? context.InWorld() : context;
    for (const Particle& particle : particles) {
        // Callers can end a particle through `Particles()` before the next update removes it. One
        // born with a zero lifetime is skipped too, so its age is not computed from a division by
        // zero.
        if (particle.remainingLifetime > 0) DrawParticle(inSpace, particle);
    }
}

void ParticleSystem::DrawParticle(const DrawContext& context, const Particle& particle) const {
    const float age = Clamp01(1 - particle.remainingLifetime / particle.startLifetime);
    const float width = particle.size * (sizeOverLife ? sizeOverLife(age) : 1);
    const Color color = particle.color * colorOverLife.At(age);
    const DrawContext placed = context.Placed(particle.position, particle.rotation, Vec2(width));

    if (sprite) {
        // Scaled to a width of 1 with its proportions kept: a sprite of 64 by 32 becomes 1 by 0.5,
        // which `placed` then enlarges.
        return sprite.Draw(placed, Rect::Around({0, 0}, sprite.Size() / sprite.Size().x), color, {.borderScale = 0});
    }
    switch (look) {
        case Look::Disc: return Shared<RoundLooks>().disc.Draw(placed, unitSquare, color);
        case Look::Glow: return Shared<RoundLooks>().glow.Draw(placed, unitSquare, color);
        case Look::Square: return Shapes::FillPolygon(placed, square, color);
        case Look::Diamond: return Shapes::FillPolygon(placed, diamond, color);
    }
}
