/*
 * Runs a wired camera rig through simulated frames and checks where its mover and rotator end up.
 * The follow cases put a state into the switcher's list, place the target and step the world; the
 * manager supplies the target position, and the result is read from the transforms. Frame counts
 * go with the smoothing: a share of 0.125 gets hundreds of frames to close in on the goal, a share
 * of 1 gets a handful. The play state is reached through static functions, so a connection made in
 * one case lasts until it is disconnected, which the fixture does at teardown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/camera_rig/rig_fixture.h"
#include "tests/support/engine/math_assertions.h"

namespace flockguard {
namespace {

using engine::Vector3;

class CameraRigTest : public test::RigTest {
 protected:
  Vector3 RigPosition() const { return mover->transform().position(); }
};

using engine::testing_support::Near;

// Each call covers the share `speed` of the way to the goal scaled per axis, over one physics
// step: from (0, 0, 0) to the goal (8, 16, -24).
TEST_F(CameraRigTest, TheMoverCoversItsShareOfTheWayToTheScaledGoal) {
  struct Case {
    const char* name;
    Vector3 directions;
    float speed;
    Vector3 expected;
  } const cases[] = {
      {"an eighth", {1, 1, 1}, 0.125f, {1, 2, -3}},
      {"half, height pulled to 0", {1, 0, 1}, 0.5f, {4, 0, -12}},
      {"more than all is all", {1, 1, 1}, 3, {8, 16, -24}},
      {"less than nothing is nothing", {1, 1, 1}, -1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one mover, so it goes back to the origin to start from the same distance;
    // otherwise a row would begin where the last one ended.
    mover->transform().set_position({0, 0, 0});
    mover->availableDirections = c.directions;
    bool completed = false;
    // For the second row the goal becomes (8, 0, -24) after scaling, and half of that is (4, 0,
    // -12). The callback writes to a local of this pass, so it has to fire within the steps below.
    mover->MoveTowards({8, 16, -24}, c.speed, 0.02f, [&] { completed = true; });
    // Two frames at 60 a second last about 0.033 s, enough to contain a physics step of 0.02 s.
    Step(2);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Near(RigPosition(), c.expected, 1e-4f));
  }
}

TEST_F(CameraRigTest, TheFollowStateClosesOnTheTargetPlusItsOffset) {
  switcher->states = {Follow({0, 5, -10}, 0)};
  target->transform().set_position({8, 0, 0});
  Step(600);
  EXPECT_TRUE(Near(RigPosition(), {8, 5, -10}, 1e-3f));
  target->transform().set_position({8, 0, 20});
  Step(600);
  // The target moved on by 20 along z, so the goal's z goes from -10 to 20 - 10 = 10.
  EXPECT_TRUE(Near(RigPosition(), {8, 5, 10}, 1e-3f));
}

TEST_F(CameraRigTest, PauseAndFreezeStopTheFollowingAndItResumesAfterwards) {
  switcher->states = {Follow({0, 5, -10}, 0)};
  target->transform().set_position({8, 0, 0});
  bool paused = true;
  // The pause query reads the local by reference, so changing the variable later takes effect
  // without connecting again.
  RigPlayState::Connect([] { return true; }, [&] { return paused; });
  Step(120);
  EXPECT_TRUE(Near(RigPosition(), {0, 0, 0}, 1e-6f));
  paused = false;
  // The pause is lifted before the freeze, so the second standstill can come from the freeze
  // alone.
  switcher->Freeze();
  Step(120);
  EXPECT_TRUE(Near(RigPosition(), {0, 0, 0}, 1e-6f));
  switcher->Unfreeze();
  Step(600);
  EXPECT_TRUE(Near(RigPosition(), {8, 5, -10}, 1e-3f));
}

TEST_F(CameraRigTest, InPhysicsModeTheRigFollowsInThePhysicsStep) {
  manager->mode = CameraMode::PhysicsBody;
  // With a smoothing of 1 the whole way is covered in one move, so half a second of frames is
  // ample to reach (3, 0, 0) + (0, 2, 0).
  switcher->states = {Follow({0, 2, 0}, 0, 1)};
  target->transform().set_position({3, 0, 0});
  Step(30);
  EXPECT_TRUE(Near(RigPosition(), {3, 2, 0}, 1e-3f));
}

// What the manager follows, by mode and by what it is handed; a body is told apart from its
// object by the object having been moved without the body following yet.
TEST_F(CameraRigTest, SetTargetFollowsTheBodyOnlyInPhysicsMode) {
  engine::GameObject& plain = engine::GameObject::Create("Plain");
  engine::GameObject& bodied = engine::GameObject::Create("Bodied");
  engine::Rigidbody& body = bodied.AddComponent<engine::Rigidbody>();
  struct Case {
    const char* name;
    CameraMode mode;
    bool handBody;
    engine::GameObject* object;
    bool followsBody;
  } const cases[] = {
      {"physics, object without body", CameraMode::PhysicsBody, false, &plain, false},
      {"physics, object with body", CameraMode::PhysicsBody, false, &bodied, true},
      {"physics, the body", CameraMode::PhysicsBody, true, &bodied, true},
      {"placement, object with body", CameraMode::Placement, false, &bodied, false},
      {"placement, the body", CameraMode::Placement, true, &bodied, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode is set before the target is handed over, because the same object with a body is
    // followed differently in the two modes.
    manager->mode = c.mode;
    if (c.handBody) {
      manager->SetTarget(body);
    } else {
      manager->SetTarget(*c.object);
    }
    // Body and object exclude each other: when one is set, the other reads as null.
    EXPECT_EQ(manager->TargetBody() != nullptr, c.followsBody);
    EXPECT_EQ(manager->TargetObject() == nullptr, c.followsBody);
    if (!c.followsBody) {
      EXPECT_EQ(manager->TargetObject(), c.object);
    }
  }
}

TEST_F(CameraRigTest, WithoutATargetTheGoalIsTheOffsetAndAGoneTargetCountsAsAbsent) {
  switcher->states = {Follow({1, 2, 3}, 0, 1)};
  target->transform().set_position({50, 0, 0});
  Step(5);
  EXPECT_TRUE(Near(RigPosition(), {51, 2, 3}, 1e-3f));
  // The manager still refers to the destroyed object. Its position then reads as zero, so the goal
  // falls from (51, 2, 3) to the bare offset (1, 2, 3).
  engine::DestroyImmediate(target);
  EXPECT_EQ(manager->GetTargetPosition(), Vector3(0));
  Step(5);
  EXPECT_TRUE(Near(RigPosition(), {1, 2, 3}, 1e-3f));
}

// The look target stands at (10, 0, 0) from a rig at the origin, turned so that its own angles
// name a point far off: facing its position is a yaw of 90 degrees, whatever its angles say.
TEST_F(CameraRigTest, TheFollowStateFacesTheLookTargetsPosition) {
  auto state = Follow({0, 0, 0}, 0, 0);
  switcher->states = {state};
  engine::GameObject& look = engine::GameObject::Create("Look");
  look.transform().set_position({10, 0, 0});
  look.transform().set_eulerAngles({0, 200, 0});
  state->SetLookTarget(look.transform());
  // A pitch other than 0 at the start makes it visible that facing the target changes the yaw and
  // leaves the pitch.
  rotator->transform().set_eulerAngles({20, 0, 0});
  Step(120);
  const Vector3 angles = rotator->transform().eulerAngles();
  EXPECT_NEAR(angles.y, 90, 0.1f);
  EXPECT_NEAR(angles.x, 20, 0.1f) << "the pitch is kept";
  state->RemoveLookTarget();
  EXPECT_FALSE(state->lookAt);
  // Facing the new place would take a yaw of 270 degrees, so staying at 90 proves that the removed
  // target has no effect.
  look.transform().set_position({-10, 0, 0});
  Step(60);
  EXPECT_NEAR(rotator->transform().eulerAngles().y, 90, 0.1f) << "no look target, no turn";
}

TEST_F(CameraRigTest, ASceneWithoutAPlayStateIsNeitherStartedNorPaused) {
  EXPECT_FALSE(RigPlayState::IsStarted());
  EXPECT_FALSE(RigPlayState::IsPaused());
  // Both queries answer true, so the false after disconnecting cannot come from them.
  RigPlayState::Connect([] { return true; }, [] { return true; });
  EXPECT_TRUE(RigPlayState::IsStarted());
  EXPECT_TRUE(RigPlayState::IsPaused());
  RigPlayState::Disconnect();
  EXPECT_FALSE(RigPlayState::IsPaused());
}

}  // namespace
}  // namespace flockguard
