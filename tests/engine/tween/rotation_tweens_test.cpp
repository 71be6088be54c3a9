/*
 * Checks rotation tweens by stepping the world to a chosen moment and comparing orientations.
 * SameRotation compares orientations rather than angles, so turns that differ by 360 degrees look
 * alike, and tests on long turns must sample partway. The look-at cases cover a target that moves
 * or disappears while the tween is running.
 */
#include "engine/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

using RotationTweens = TweenTest;

TEST_F(RotationTweens, FastTakesTheShortestWay) {
  DORotate(transform, {0, 270, 0}, 1).SetEase(Ease::Linear);
  StepSeconds(0.5);
  // 270 the short way is -90: halfway is -45.
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, -45, 0), 0.1f));
  StepSeconds(0.5);
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, 270, 0)));
}

TEST_F(RotationTweens, Beyond360TurnsThroughEveryDegreeGiven) {
  DORotate(transform, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  StepSeconds(0.25);
  // A quarter of 720 is 180. At 0.75 seconds the turn has reached 540, which is the same
  // orientation again, and 720 ends on identity.
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, 180, 0), 0.1f));
  StepSeconds(0.5);
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, 180, 0), 0.1f));
  StepSeconds(0.25);
  EXPECT_TRUE(SameRotation(transform.rotation(), kIdentityRotation));
}

TEST_F(RotationTweens, IncrementalRotationLoopsKeepTurning) {
  DORotate(transform, {0, 90, 0}, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  // One and a half loops of 90 degrees give 135. The next step runs past the third loop, where the
  // turn stays at 270.
  StepSeconds(1.5);
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, 135, 0), 0.1f));
  StepSeconds(2);
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, 270, 0), 0.01f));
}

TEST_F(RotationTweens, LocalRotationIsRelativeToTheParent) {
  Transform& parent = world.CreateGameObject("Parent").transform();
  parent.set_rotation(Euler(0, 90, 0));
  transform.SetParent(&parent, false);
  DOLocalRotate(transform, {0, 0, 90}, 0.5f);
  StepSeconds(1);
  EXPECT_TRUE(SameRotation(transform.localRotation(), Euler(0, 0, 90)));
  // The tween sets only the local rotation, so the world rotation is the parent's turn with the
  // local one applied inside it.
  EXPECT_TRUE(SameRotation(transform.rotation(), Euler(0, 90, 0) * Euler(0, 0, 90)));
}

TEST_F(RotationTweens, LookAtFollowsAMovingTargetToTheEnd) {
  Transform& target = world.CreateGameObject("Target").transform();
  target.set_position({0, 0, 10});
  DOLookAt(transform, target, 1).SetEase(Ease::Linear);
  for (int frame = 0; frame < 60; ++frame) {
    // The target moves before every frame, so the tween has to aim at its current position. After
    // 60 frames it is at (12, 0, 10), about 50 degrees off forward.
    target.set_position(target.position() + Vector3(0.2f, 0, 0));
    Step();
  }
  const Vector3 toTarget = Normalized(target.position() - transform.position());
  EXPECT_TRUE(Near(transform.forward(), toTarget, 1e-3f));
  // The target moved 12 units sideways: facing its start would be far off.
  EXPECT_GT(Angle(transform.forward(), vec3::forward), 45);
}

TEST_F(RotationTweens, LookAtAGoneTargetEndsOnWhereItWasLastSeen) {
  GameObject& target = world.CreateGameObject("Target");
  target.transform().set_position({10, 0, 0});
  TweenHandle turn = DOLookAt(transform, target.transform(), 1);
  StepSeconds(0.5);
  DestroyImmediate(&target);
  // The remaining time runs without a target, and the tween still finishes by facing its last
  // known position, straight to the right.
  StepSeconds(0.6);
  EXPECT_FALSE(turn.IsActive());
  EXPECT_TRUE(Near(transform.forward(), vec3::right, 1e-3f));
}

}  // namespace
}  // namespace engine::test
