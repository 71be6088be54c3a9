/*
 * Runs SmoothDamp frame by frame, as a game loop would, and checks properties of the motion rather
 * than exact curves: arrival, no overshoot, limited speed. A call returns the new value and
 * updates the velocity through its reference argument, so a test keeps one velocity for the whole
 * run and feeds each result into the next call. Single-call tests cover the edge cases of
 * overshoot and non-positive time. The vector tests repeat the ideas and add that the path stays
 * straight.
 */
#include "engine/math/smooth_damp.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/vector.h"
#include "tests/support/engine/math_assertions.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct DampCase {
  const char* name;
  float start;
  float target;
  float initialVelocity;
  float smoothTime;
  float deltaTime;

  friend std::ostream& operator<<(std::ostream& out, const DampCase& c) { return out << c.name; }
};

class SmoothDampTest : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTest, ReachesTargetWithoutOvershoot) {
  const DampCase c = GetParam();
  float value = c.start;
  float velocity = c.initialVelocity;
  // Lets rising and falling rows share one check: times direction, a value short of the target is
  // negative. For "falling", a value of 0 gives (0 - -5) * -1 = -5.
  const float direction = c.target > c.start ? 1.0f : -1.0f;
  float previous = value;
  for (int frame = 0; frame < 600; ++frame) {
    value = SmoothDamp(value, c.target, velocity, c.smoothTime, c.deltaTime);
    ASSERT_LE((value - c.target) * direction, 0.0f) << c.name << ": passed target at " << frame;
    // A row that starts with velocity away from the target, such as "moving away" with -5 * 1, has
    // to back off before it turns round, so steady progress is not demanded of it.
    if (c.initialVelocity * direction >= 0.0f) {
      ASSERT_GE((value - previous) * direction, 0.0f) << c.name << ": reversed at " << frame;
    }
    previous = value;
  }
  // With kFrame, 600 frames are 10 seconds, more than 30 smooth times for the 0.3 rows, so what
  // remains should be far below the tolerance.
  EXPECT_NEAR(value, c.target, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmoothDampTest,
    ::testing::Values(DampCase{"rising", 0.0f, 10.0f, 0.0f, 0.3f, kFrame},
                      DampCase{"falling", 5.0f, -5.0f, 0.0f, 0.3f, kFrame},
                      // A long frame against a short smooth time would step past the target.
                      DampCase{"long frame", 0.0f, 1.0f, 0.0f, 0.05f, 0.5f},
                      DampCase{"fast start", 0.0f, 1.0f, 50.0f, 0.5f, 0.1f},
                      DampCase{"moving away", 0.0f, 1.0f, -5.0f, 0.2f, kFrame},
                      DampCase{"zero smooth time", 0.0f, 1.0f, 0.0f, 0.0f, kFrame}),
    testing_support::CaseName());

// At velocity 50 a step of 0.1 would cover about 5 units with only 1 to go. The velocity has to be
// cleared as well, or the next call would carry the value past the target.
TEST(SmoothDampTest, StopsOnTargetWithZeroVelocityInsteadOfOvershooting) {
  float velocity = 50.0f;
  EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.5f, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, RespectsMaxSpeed) {
  float value = 0.0f;
  float velocity = 0.0f;
  const float maxSpeed = 2.0f;
  for (int frame = 0; frame < 120; ++frame) {
    const float next = SmoothDamp(value, 100.0f, velocity, 0.3f, kFrame, maxSpeed);
    // The 1% covers rounding: the small difference of two growing values loses digits, and
    // dividing by kFrame magnifies the error.
    ASSERT_LE((next - value) / kFrame, maxSpeed * 1.01f) << "frame " << frame;
    value = next;
  }
  // 120 frames are 2 seconds, so at speed 2 the value can reach about 4 and has to exceed 3.6.
  EXPECT_GT(value, 0.9f * maxSpeed * 120.0f * kFrame);  // limited, not stalled
}

// The velocity must survive a paused frame untouched, so that the motion resumes as it was.
TEST(SmoothDampTest, NonPositiveDeltaTimeChangesNothing) {
  float velocity = 3.0f;
  EXPECT_EQ(SmoothDamp(2.0f, 10.0f, velocity, 0.3f, 0.0f), 2.0f);
  EXPECT_EQ(velocity, 3.0f);
  Vector3 velocity3{1.0f, 2.0f, 3.0f};
  EXPECT_EQ(SmoothDamp(vec3::one, vec3::zero, velocity3, 0.3f, -1.0f), vec3::one);
  EXPECT_EQ(velocity3, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(SmoothDampVectorTest, ApproachesAlongStraightLineWithoutPassingTarget) {
  const Vector3 start{-1.0f, 2.0f, 0.5f};
  const Vector3 target{3.0f, -2.0f, 4.0f};
  const Vector3 path = target - start;
  Vector3 value = start;
  Vector3 velocity{};
  float previousDistance = Distance(start, target);
  for (int frame = 0; frame < 600; ++frame) {
    value = SmoothDamp(value, target, velocity, 0.25f, kFrame);
    // value - target points against path until the target is passed, so the dot product turns
    // positive only beyond it.
    ASSERT_LE(Dot(value - target, path), 0.0f) << "passed target at " << frame;
    const float distance = Distance(value, target);
    ASSERT_LE(distance, previousDistance + 1e-6f) << "moved away at " << frame;
    // The cross product's length is the distance from the line times the length of path, about
    // 6.65, so 1e-3 allows a drift of roughly 1.5e-4 units.
    ASSERT_LT(Magnitude(Cross(value - start, path)), 1e-3f) << "left the line at " << frame;
    previousDistance = distance;
  }
  EXPECT_TRUE(testing_support::Near(value, target, 1e-3f));

  Vector3 fast{50.0f, 0.0f, 0.0f};
  EXPECT_EQ(SmoothDamp(vec3::zero, vec3::right, fast, 0.5f, 0.1f), vec3::right);
  EXPECT_EQ(fast, vec3::zero);
}

// On this diagonal a limit of 2 per component would allow a speed of about 2.83, which breaks the
// 2.02 accepted below.
TEST(SmoothDampVectorTest, MaxSpeedLimitsLengthNotComponents) {
  Vector3 value = vec3::zero;
  Vector3 velocity{};
  const Vector3 target{100.0f, 100.0f, 0.0f};
  for (int frame = 0; frame < 120; ++frame) {
    const Vector3 next = SmoothDamp(value, target, velocity, 0.3f, kFrame, 2.0f);
    ASSERT_LE(Distance(next, value) / kFrame, 2.0f * 1.01f) << "frame " << frame;
    value = next;
  }
}

}  // namespace
}  // namespace engine
