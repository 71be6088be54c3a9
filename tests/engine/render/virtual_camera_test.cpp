/*
 * Steps a following camera and compares its place with positions worked out by hand: target plus
 * offset, eased by damping, then adjusted by extensions and noise. The tests set fields on the
 * fixture's camera or move its target, and the result shows after the next step. BodyPosition()
 * gives the place before extensions and noise, the transform the final one, and several tests rely
 * on that difference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/virtual_camera.h"
#include "engine/render/virtual_camera_extension.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {

// Holds the camera at one height, as a scene's extension would.
class HoldHeightForTest final : public VirtualCameraExtension {
  FG_REFLECTED(HoldHeightForTest, VirtualCameraExtension)

 public:
  float height = 0;
  // Only the height is overwritten, so x and z keep following the target.
  void AfterBody(Vector3& position) override { position.y = height; }
};

FG_DEFINE_TYPE(HoldHeightForTest) {}

namespace {

// The length of one step in seconds, for working out the damping by hand.
constexpr float kFrame = 1.0f / 60;

class VirtualCameraTest : public test::WorldTest {
 protected:
  // The eye starts well away from the target, so a camera that fails to follow, or moves without a
  // target, is noticed.
  VirtualCameraTest() {
    target = &GameObject::Create("Target").transform();
    target->set_position({2, 0, 3});
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().set_position({0, 10, -10});
    camera = &eye.AddComponent<VirtualCamera>();
    camera->follow = target;
  }
  Vector3 Place() const { return camera->transform().position(); }

  Transform* target = nullptr;
  VirtualCamera* camera = nullptr;
};

using testing_support::Near;

TEST_F(VirtualCameraTest, WithoutDampingItStaysAtTheTargetPlusTheOffset) {
  struct Case {
    const char* name;
    Vector3 offset, targetAt;
  } const cases[] = {
      {"behind and above", {0, 6, -8}, {2, 0, 3}},
      {"the target moved", {0, 6, -8}, {-5, 1, 40}},
      {"no offset", {0, 0, 0}, {7, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->followOffset = c.offset;
    target->set_position(c.targetAt);
    Step();
    // In the first case (2, 0, 3) plus (0, 6, -8) gives (2, 6, -5).
    EXPECT_TRUE(Near(Place(), c.targetAt + c.offset, 1e-5f));
  }
}

TEST_F(VirtualCameraTest, DampingEasesTowardsTheGoalByElapsedTime) {
  camera->damping = 0.5f;
  // Even with damping the first frame goes straight to the goal, so the easing below starts from a
  // known place.
  Step();  // starts at the goal (2, 0, 3)
  target->set_position({2, 0, 13});
  Step();
  // One frame covers 1 - e^(-(1/60) / 0.5) = 3.278 % of the 10 units.
  EXPECT_NEAR(Place().z, 3 + 10 * (1 - std::exp(-kFrame / 0.5f)), 1e-4f);
  EXPECT_NEAR(Place().z, 3.3278f, 1e-3f);
  // With time stopped nothing moves.
  Time::set_timeScale(0);
  // Taken in the middle of the easing, with almost 10 units still to go, so any movement would
  // show.
  const Vector3 before = Place();
  Step(5);
  EXPECT_TRUE(Near(Place(), before, 1e-6f));
  Time::set_timeScale(1);
  // Ten seconds are twenty times the damping, which leaves about 10 * e^-20 units, far below the
  // tolerance.
  Step(600);
  EXPECT_TRUE(Near(Place(), {2, 0, 13}, 1e-3f));
}

TEST_F(VirtualCameraTest, AWarpMovesTheBodyWithTheTargetInsteadOfEasingTheJump) {
  camera->damping = 1;
  camera->followOffset = {0, 5, -5};
  Step();
  target->set_position({2, 0, 53});
  // The warp reports the same 50 units the target jumped, taking the body from z -2 to its goal at
  // 48. Easing alone would cover only about 0.8 units in that frame.
  camera->OnTargetObjectWarped({0, 0, 50});
  Step();
  EXPECT_TRUE(Near(Place(), {2, 5, 48}, 1e-4f));
}

TEST_F(VirtualCameraTest, NoiseShakesAroundTheBodyWithinTheGainedAmplitudeAndNeverDrifts) {
  camera->noiseAmplitude = {0.5f, 0.25f, 0};
  camera->noiseFrequency = 3;
  bool moved = false;
  for (const float gain : {1.0f, 2.0f}) {
    camera->amplitudeGain = gain;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      // Measured against the body, so only the noise remains. The gain scales the limit: at gain 2
      // x may reach 1.0, while z has no amplitude and must be exactly 0.
      const Vector3 shake = Place() - camera->BodyPosition();
      ASSERT_LE(std::fabs(shake.x), 0.5f * gain + 1e-5f);
      ASSERT_LE(std::fabs(shake.y), 0.25f * gain + 1e-5f);
      ASSERT_EQ(shake.z, 0);
      moved = moved || std::fabs(shake.x) > 0.2f * gain;
    }
  }
  EXPECT_TRUE(moved) << "the shake reaches a good part of its amplitude";
  // With no gain the camera is back at the target, so 240 frames of shaking have left no offset
  // behind.
  camera->amplitudeGain = 0;
  Step();
  EXPECT_TRUE(Near(Place(), {2, 0, 3}, 1e-6f));
}

TEST_F(VirtualCameraTest, EnabledExtensionsAdjustTheBodysPlaceBeforeTheNoise) {
  auto& hold = camera->gameObject().AddComponent<HoldHeightForTest>();
  hold.height = 10;
  camera->followOffset = {0, 3, 0};
  Step();
  EXPECT_TRUE(Near(Place(), {2, 10, 3}, 1e-6f));
  EXPECT_FLOAT_EQ(camera->BodyPosition().y, 3) << "the body itself still follows";
  hold.set_enabled(false);
  Step();
  EXPECT_TRUE(Near(Place(), {2, 3, 3}, 1e-6f));
}

TEST_F(VirtualCameraTest, WithoutATargetItHoldsItsPlace) {
  camera->follow = nullptr;
  Step(3);
  EXPECT_TRUE(Near(Place(), {0, 10, -10}, 1e-6f));
  // A warp shifts the camera even with nothing to follow: (0, 10, -10) plus (1, 0, 1).
  camera->OnTargetObjectWarped({1, 0, 1});
  Step();
  EXPECT_TRUE(Near(Place(), {1, 10, -9}, 1e-6f));
}

}  // namespace
}  // namespace engine
