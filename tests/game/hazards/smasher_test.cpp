// Smashers: they hang until released, then smash once where they land.
#include "game/hazards/smasher.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "tests/support/game/hit_recorder.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

constexpr Vector3 kHangingPlace{0, 5, 0};

class SmasherTest : public LevelTest {
 protected:
  // Builds the smasher with its dust effect on a child object. The range of 3 decides which of the
  // boxes placed by a test are reached, and the mask joins two layer bits so that objects on
  // either layer can be hit.
  SmasherTest() {
    engine::World::Batch batch(world);
    engine::GameObject& object = Box("Smasher", kHangingPlace, {1, 1, 1}, true);
    body = &object.AddComponent<engine::Rigidbody>();
    engine::GameObject& dust = world.CreateGameObject("Dust", &object.transform());
    effect = &dust.AddComponent<engine::ParticleSystem>();
    smasher = &object.AddComponent<Smasher>();
    smasher->effect = effect;
    smasher->smashRange = 3;
    smasher->smashLayer.value = MaskOf("Default") | MaskOf("Enemy");
  }

  // Held still, off the ground, so that only the smash moves it.
  engine::GameObject& Held(const char* name, const Vector3& place) {
    engine::World::Batch batch(world);
    engine::GameObject& object = Box(name, place, {0.4f, 0.4f, 0.4f}, true);
    auto& held = object.AddComponent<engine::Rigidbody>();
    held.set_isKinematic(true);
    held.set_useGravity(false);
    return object;
  }

  engine::Rigidbody* body = nullptr;
  engine::ParticleSystem* effect = nullptr;
  Smasher* smasher = nullptr;
};

TEST_F(SmasherTest, HangsUntilReleasedThenSmashesOnceOnLanding) {
  // The smasher comes down at x = 0, z = 0. The victim, the dead one and the crate each stand 2
  // units from there, inside the range of 3; the far crate stands at 8, outside it.
  HitRecorder& victim = Held("Victim", {2, 0.5f, 0}).AddComponent<HitRecorder>();
  HitRecorder& alreadyDead = Held("Dead", {0, 0.5f, 2}).AddComponent<HitRecorder>();
  // Marked before the smash to show that a smasher, unlike a saw, does not pass over what is
  // already destroyed.
  alreadyDead.destroyed = true;
  auto& crate = *Held("Crate", {-2, 0.5f, 0}).GetComponent<engine::Rigidbody>();
  auto& farCrate = *Held("Far Crate", {8, 0.5f, 0}).GetComponent<engine::Rigidbody>();

  StepSeconds(1);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->transform().position(), kHangingPlace) << "it hangs";
  EXPECT_FALSE(effect->isPlaying()) << "stopped at start";
  EXPECT_TRUE(victim.hits.empty());

  smasher->TurnOnGravity();
  int frames = 0;
  // The flag is tested first, so a landing ends the loop without raising the count. Without a
  // landing the count reaches 180 after 179 steps, and the assertion below stops the test instead
  // of looping forever.
  while (!smasher->isSmashed && ++frames < 180)
    Step();
  ASSERT_LT(frames, 180) << "it never landed";
  EXPECT_LT(body->transform().position().y, 1);
  EXPECT_EQ(victim.hits, std::vector<DieType>{DieType::LaserOrExplosion});
  EXPECT_EQ(alreadyDead.hits, std::vector<DieType>{DieType::LaserOrExplosion})
      << "the dead are hit again";
  EXPECT_FALSE(crate.isKinematic());
  EXPECT_TRUE(farCrate.isKinematic()) << "out of range";
  EXPECT_TRUE(effect->isPlaying());
  // The crate stands at negative x, so away from the smasher means a negative x velocity. It is
  // read a few frames after the smash has freed the body.
  Step(3);
  EXPECT_LT(crate.velocity().x, 0) << "thrown away from the smasher";

  // Hung up and dropped again, it lands a second time.
  smasher->TurnOffGravity();
  // Gravity is turned off before the move, so the body is held again and does not go on falling
  // from its new place.
  body->transform().set_position(kHangingPlace);
  Step();
  smasher->TurnOnGravity();
  StepSeconds(1.5);
  EXPECT_LT(body->transform().position().y, 1) << "it landed again";
  EXPECT_EQ(victim.hits.size(), 1u) << "it smashes once";
}

TEST_F(SmasherTest, CaughtAgainItStopsFalling) {
  // One frame runs before the release, so the smasher has started and is hanging when it is let
  // go.
  Step();
  smasher->TurnOnGravity();
  StepSeconds(0.3);
  smasher->TurnOffGravity();
  // Taken at the moment of the catch and compared exactly a second later: no speed from the fall
  // may carry the body on. A catch in mid-air is not a landing, so the smash is still unused.
  const Vector3 caught = body->transform().position();
  EXPECT_LT(caught.y, kHangingPlace.y);
  StepSeconds(1);
  EXPECT_EQ(body->transform().position(), caught);
  EXPECT_FALSE(smasher->isSmashed);
}

}  // namespace
}  // namespace flockguard::test
