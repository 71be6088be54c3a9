/*
 * Steps a particle system frame by frame and checks how many particles live, how they move and
 * that the world's random stream stays untouched. The tests share one setup from Make(), override
 * fields before the first step they check, then read the particles back. A step is a sixtieth of a
 * second, so the expected counts follow from rate, lifetime and frames stepped.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::WorldTest {
 protected:
  // The zero cone angle sends particles straight along forward, which the velocity checks rely on.
  // At this rate about one particle is born per frame and lives 30 frames.
  ParticleSystem& Make() {
    GameObject& object = GameObject::Create("Sparks");
    object.transform().set_position({0, 1, 0});
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.rateOverTime = 60;
    particles.startLifetime = 0.5f;
    particles.startSpeed = 2;
    particles.coneAngle = 0;
    return particles;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
  ParticleSystem& particles = Make();
  EXPECT_TRUE(particles.isPlaying());  // playOnAwake
  Step(15);                            // a quarter second at 60 a second
  EXPECT_NEAR(particles.particleCount(), 15, 1);
  // Sixty frames in all have emitted about 60 particles, and the older half has outlived its 0.5
  // s.
  Step(45);
  // Steady state: only the last half second's particles live.
  EXPECT_NEAR(particles.particleCount(), 30, 1);
  for (const Particle& p : particles.GetParticles()) {
    EXPECT_GT(p.remainingLifetime, 0);
    EXPECT_NEAR(p.velocity.z, 2, 1e-4f);  // straight along forward
  }
  // Stopping ends emission but leaves the living particles to run out, so isPlaying and IsAlive
  // differ here.
  particles.Stop();
  EXPECT_FALSE(particles.isPlaying());
  EXPECT_TRUE(particles.IsAlive());
  // One frame more than the 30 of a lifetime, so the youngest particle is gone too.
  Step(31);
  EXPECT_EQ(particles.particleCount(), 0);
  EXPECT_FALSE(particles.IsAlive());
}

// A blast must not change where the next unit spawns: the world's stream is left as it was.
TEST_F(ParticleSystemTest, ASpreadOfParticlesLeavesTheWorldsRandomStreamAlone) {
  World::Current().random().InitState(7);
  // A separate generator with the same seed gives the first value; one draw from the world's
  // stream by the particles would shift the comparison at the end.
  const std::uint32_t expected = Random(7).NextUInt();
  ParticleSystem& particles = Make();
  particles.coneAngle = 80;
  particles.Emit(20);
  Step(5);
  ASSERT_GT(particles.particleCount(), 20);
  EXPECT_NE(particles.GetParticles()[0].velocity, particles.GetParticles()[1].velocity)
      << "still spread";
  EXPECT_EQ(World::Current().random().NextUInt(), expected);
}

TEST_F(ParticleSystemTest, BurstsGravityAndColourOverLife) {
  ParticleSystem& particles = Make();
  particles.rateOverTime = 0;
  // The burst is due at 0.1 s, which is frame 6: nothing after 5 frames, all five after 7.
  particles.bursts = {{0.1f, 5}};
  particles.gravityModifier = 1;
  particles.startLifetime = 2;
  particles.colorOverLifetimeStart = colors::white;
  particles.colorOverLifetimeEnd = colors::clear;
  particles.duration = 1;
  particles.looping = false;
  Step(5);
  EXPECT_EQ(particles.particleCount(), 0);
  Step(2);
  ASSERT_EQ(particles.particleCount(), 5);
  Step(30);
  const Particle& p = particles.GetParticles().front();
  EXPECT_LT(p.velocity.y, -4);  // about half a second of falling
  const Color colour = particles.CurrentColor(p);
  EXPECT_NEAR(colour.a, 1 - p.age01(), 1e-5f);
  // Now 97 frames, about 1.6 s: past the one second duration, but short of the burst's end at 2.1
  // s.
  Step(60);
  EXPECT_FALSE(particles.isPlaying());  // one second, not looping
  EXPECT_EQ(particles.particleCount(), 5);
}

TEST_F(ParticleSystemTest, SetParticlesReplacesAndCaps) {
  ParticleSystem& particles = Make();
  // No frame is stepped in this test, so the counts come from SetParticles and Emit alone.
  particles.Stop(true);
  particles.maxParticles = 2;
  particles.SetParticles(std::vector<Particle>(5));
  EXPECT_EQ(particles.particleCount(), 2);
  // This is a separate copy, so the edit reaches the system only through SetParticles.
  std::vector<Particle> edited = particles.GetParticles();
  edited[0].position = {9, 9, 9};
  particles.SetParticles(edited);
  EXPECT_EQ(particles.GetParticles()[0].position, Vector3(9));
  // The system is already at its cap of 2, so none of the ten is added.
  particles.Emit(10);
  EXPECT_EQ(particles.particleCount(), 2);
}

}  // namespace
}  // namespace engine
