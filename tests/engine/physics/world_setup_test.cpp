/*
 * Checks that a PhysicsWorld can be made after its objects and destroyed before them. The inner
 * block is the physics world's lifetime: inside it the crate is found and falls, after it the same
 * components stay usable but nothing moves them.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

using PhysicsWorldSetupTest = WorldTest;

TEST_F(PhysicsWorldSetupTest, APhysicsWorldMadeLateTakesInWhatIsAlreadyThere) {
  GameObject& crate = world.CreateGameObject("Crate");
  crate.transform().set_position(Vector3(0, 5, 0));
  crate.AddComponent<BoxCollider>();
  auto& body = crate.AddComponent<Rigidbody>();
  GameObject& off = world.CreateGameObject("Off");
  off.AddComponent<BoxCollider>().set_enabled(false);
  {
    PhysicsWorld physics(world);
    EXPECT_EQ(physics.OverlapSphere(Vector3(0, 5, 0), 0.1f).size(), 1u);
    // Off's collider is disabled, so it must not be found here.
    EXPECT_TRUE(physics.OverlapSphere(Vector3(0), 0.1f).empty());
    Step(30);
    EXPECT_LT(crate.transform().position().y, 5);
  }
  // Without a physics world the components keep working as plain data.
  const Vector3 at = crate.transform().position();
  Step(30);
  EXPECT_EQ(crate.transform().position(), at);
  // Without a world the force has no effect, and the speed from the earlier fall is not kept
  // either.
  body.AddForce(Vector3(0, 10, 0));
  EXPECT_EQ(body.velocity(), Vector3(0));
}

}  // namespace
}  // namespace engine::test
