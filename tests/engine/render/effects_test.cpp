/*
 * Lets trails, particles and animators run for a set simulated time and checks the outcome by
 * pixels, particle counts or the events raised. The host's Step, Run and StepBy move that time on.
 * The expected numbers follow from rate, speed and duration, with small tolerances for the
 * division into frames.
 */
#include "engine/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/on_stage.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace {

using Effects = OnStage;

TEST_F(Effects, ATrailFollowsItsObjectThroughItsGradientAndFadesAwayBehindIt) {
    auto& trail = Place<TrailRenderer>({0, -4});
    trail.gradient = Gradient::Between(red, blue);
    for (int frame = 1; frame <= 120; ++frame) {
        trail.Object().SetPosition(Vec2(0, -4 + frame / 20.0f));
        host.Step();
    }
    const Picture picture = host.CaptureScreen();
    // The object moves 0.05 a frame and ends at y 2, pixel 200. The trail is red near it, blue
    // towards its old end and gone by pixel -115, a little over 3 units behind.
    EXPECT_GT(PixelAt(picture, 0, 195).r, 240);
    EXPECT_GT(PixelAt(picture, 0, -95).b, 240);
    EXPECT_EQ(PixelAt(picture, 0, -115).b, 0);

    host.Run(1.1);
    EXPECT_EQ(Shown(0, 150), ToPixel(Color::Black()));
}

TEST_F(Effects, ParticlesComeAtTheirRateUpToTheLimitAndLiveOutTheirLives) {
    auto& system = Place<ParticleSystem>();
    system.rate = 20;
    system.startLifetime = 2;
    system.maxParticles = 50;
    system.Play();
    host.Run(1);
    EXPECT_NEAR(system.ParticleCount(), 20, 1);

    system.Stop();
    system.Emit(100);
    // Emit works on a stopped system, but the limit counts the particles still alive, so 100 more
    // only fill it up to 50.
    EXPECT_EQ(system.ParticleCount(), 50);
    system.Particles()[0].remainingLifetime = -0.01f;
    host.Step();
    EXPECT_EQ(system.ParticleCount(), 49);
    host.Run(2);
    EXPECT_EQ(system.ParticleCount(), 0);

    system.prewarm = true;
    system.Play();
    // Prewarming fills the system at once, as if it had been running: 20 a second, each living 2
    // seconds, make 40.
    EXPECT_NEAR(system.ParticleCount(), 40, 2);
}

TEST_F(Effects, OnlyLocalParticlesMoveWithTheirObject) {
    for (const auto& [space, x] :
         {std::pair(ParticleSystem::Space::World, 100), {ParticleSystem::Space::Local, -100}}) {
        auto& system = Place<ParticleSystem>({1, 0});
        system.space = space;
        system.startSize = 0.5f;
        system.Emit(1);
        system.Object().SetPosition(Vec2(-1, 0));
        EXPECT_EQ(Shown(x, 0), ToPixel(Color::White()));
        system.Object().Destroy();
    }
}

TEST_F(Effects, ParticlesReboundFromObstaclesOnlyWhileTheyCollide) {
    auto& wall = Place<Collider>({0, 1});
    wall.SetBox({1, 0.5f});
    wall.layer = "Obstacles";
    for (const bool collides : {false, true}) {
        auto& system = Place<ParticleSystem>();
        system.spread = 0;
        system.startSpeed = 3;
        system.collides = collides;
        system.collisionLayer = "Obstacles";
        system.Emit(1);
        host.Run(0.6);
        // Unhindered, 3 units a second for 0.6 seconds reach 1.8, past the wall's lower side at
        // 0.75; a rebound keeps the particle below it.
        EXPECT_EQ(system.Particles()[0].position.y < 0.75f, collides);
    }
}

TEST_F(Effects, AnAnimatorRaisesEachEventOnceAndCarriesItsTimeIntoTheNextClip) {
    std::string log;
    float idleTime = -1;
    auto& animator = Place<Animator>();
    animator.AddClip({.name = "Idle", .loop = true, .pose = [&](float seconds) { idleTime = seconds; }});
    animator.AddClip({.name = "Jump",
                      .length = 0.5f,
                      .next = "Idle",
                      .events = {{0.5f, [&] { log += "down "; }}, {0, [&] { log += "up "; }}}});

    animator.SetTrigger("Jump");
    animator.SetTrigger("Unknown");
    host.StepBy(0.1);
    EXPECT_EQ(log, "up ");
    animator.speed = 2;
    host.StepBy(0.8);
    EXPECT_EQ(log, "up down ");
    // Clip time is 0.1 + 2 * 0.8 = 1.7. Jump uses up 0.5, and the remaining 1.2 passes to Idle,
    // whose loop folds it to 0.2.
    EXPECT_NEAR(idleTime, 0.2, 1e-4);

    Time::SetScale(0);
    host.Run(0.3);
    EXPECT_NEAR(idleTime, 0.2, 1e-4);
}

TEST_F(Effects, AnAnimationEventMayStartAnotherClipOrDestroyItsObject) {
    int lateEvents = 0;
    Ref<Animator> animator = Place<Animator>();
    const AnimationEvent late{0.2f, [&] { ++lateEvents; }};
    animator->AddClip({.name = "Move", .events = {{0.1f, [&] { animator->SetTrigger("Die"); }}, late}});
    animator->AddClip({.name = "Die", .events = {{0.1f, [&] { animator->Object().Destroy(); }}, late}});

    // This step spans both events of Move, yet the switch at 0.1 drops the late one. Die does not
    // receive the rest of the step, or its own event would already have destroyed the animator.
    host.StepBy(0.5);
    EXPECT_EQ(animator->CurrentClip(), "Die");
    host.StepBy(0.5);
    EXPECT_FALSE(animator);
    EXPECT_EQ(lateEvents, 0);
}

}  // namespace
