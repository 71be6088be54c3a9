/*
 * Checks the vector helpers on hand-computed values, with emphasis on degenerate input: zero or
 * very short vectors, exactly opposite directions, non-unit normals and non-finite components.
 * SignedAngle is tested twice, first against a table of axis directions and then against
 * AngleAxis, so that both agree on which way is positive. Exact comparison is used where a result
 * should be returned unchanged or has no rounding, and Near where square roots or divisions come
 * in. The last test fixes the handedness of the axis constants that the angle tables build on.
 */
#include "engine/math/vector.h"

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "tests/support/engine/math_assertions.h"

namespace engine {
namespace {

using testing_support::Near;

TEST(NormalizedTest, ShortVectorsBecomeZeroNotNaN) {
  EXPECT_EQ(Normalized(vec3::zero), vec3::zero);
  // The cut-off lies between this length of 1e-6, which counts as zero, and the 1e-4 below, which
  // must still give a proper unit vector.
  EXPECT_EQ(Normalized(Vector3(1e-6f, 0.0f, 0.0f)), vec3::zero);
  EXPECT_EQ(Normalized(vec2::zero), vec2::zero);
  EXPECT_TRUE(Near(Normalized(Vector3(1e-4f, 0.0f, 0.0f)), vec3::right, 1e-6f));
  EXPECT_TRUE(Near(Normalized(Vector3(3.0f, 0.0f, 4.0f)), Vector3(0.6f, 0.0f, 0.8f), 1e-6f));
  EXPECT_FLOAT_EQ(Magnitude(Normalized(Vector2(-5.0f, 12.0f))), 1.0f);
}

struct SignedAngleCase {
  Vector3 from;
  Vector3 to;
  Vector3 axis;
  float expected;

  // Leaves out expected, since EXPECT_NEAR already reports it on failure.
  friend std::ostream& operator<<(std::ostream& out, const SignedAngleCase& c) {
    using testing_support::Describe;
    return out << Describe(c.from) << " to " << Describe(c.to) << " about " << Describe(c.axis);
  }
};

class SignedAngleTest : public ::testing::TestWithParam<SignedAngleCase> {};

TEST_P(SignedAngleTest, PositiveForPositiveRotationAboutAxis) {
  const auto& [from, to, axis, expected] = GetParam();
  EXPECT_NEAR(SignedAngle(from, to, axis), expected, 1e-3f);
}

// The sign tells whether the cross product of from and to lies on the axis's side. forward x right
// is up, so that pair gives +90 about up and -90 about down, and swapping the two vectors flips
// the sign as well.
INSTANTIATE_TEST_SUITE_P(
    Table, SignedAngleTest,
    ::testing::Values(SignedAngleCase{vec3::forward, vec3::right, vec3::up, 90.0f},
                      SignedAngleCase{vec3::right, vec3::forward, vec3::up, -90.0f},
                      SignedAngleCase{vec3::forward, vec3::right, vec3::down, -90.0f},
                      SignedAngleCase{vec3::right, vec3::up, vec3::forward, 90.0f},
                      SignedAngleCase{vec3::up, vec3::forward, vec3::right, 90.0f},
                      // Only the side of the axis counts, not its tilt or length.
                      SignedAngleCase{vec3::forward, vec3::right, Vector3(0.3f, 2.0f, 0.1f), 90.0f},
                      SignedAngleCase{vec3::forward, Vector3(1.0f, 0.0f, 1.0f), vec3::up, 45.0f},
                      SignedAngleCase{vec3::forward, vec3::zero, vec3::up, 0.0f},
                      // No turning side: reported as positive.
                      SignedAngleCase{vec3::forward, vec3::back, vec3::up, 180.0f}));

// Rotates a vector by a known angle and expects SignedAngle to return that angle, sign included.
// The list stays inside ±180, because a half turn looks the same from both sides and its sign
// could not be recovered.
TEST(SignedAngleTest, AgreesWithRotationDirection) {
  for (float degrees : {-170.0f, -90.0f, -12.5f, 0.5f, 45.0f, 135.0f, 179.0f}) {
    for (const Vector3& axis : {vec3::up, vec3::right, vec3::forward}) {
      // Any part of the vector along the axis would stay put under the rotation and make the angle
      // between from and to smaller than degrees, so it is removed first.
      const Vector3 from = ProjectOnPlane(Vector3(0.3f, 0.5f, 0.7f), axis);
      const Vector3 to = AngleAxis(degrees, axis) * from;
      EXPECT_NEAR(SignedAngle(from, to, axis), degrees, 1e-3f) << degrees;
    }
  }
}

// The cosine of 1e-4 radians is about 1 - 5e-9, nearer to 1 than a float can resolve, hence the
// separate check for tiny angles. A zero vector has no direction and must give 0 rather than NaN.
TEST(AngleTest, StaysAccurateForTinyAndOppositeVectors) {
  EXPECT_FLOAT_EQ(Angle(vec3::forward, vec3::right), 90.0f);
  EXPECT_FLOAT_EQ(Angle(vec3::forward, vec3::back), 180.0f);
  EXPECT_FLOAT_EQ(Angle(vec3::forward, vec3::forward * 7.0f), 0.0f);
  // acos of a dot product would round this to 0.
  EXPECT_NEAR(Angle(vec3::right, Vector3(1.0f, 1e-4f, 0.0f)), 1e-4f * kRad2Deg, 1e-7f);
  EXPECT_FLOAT_EQ(Angle(vec3::zero, vec3::up), 0.0f);
  // The result is unsigned: (-1, -1) lies 135 degrees clockwise from right, and no minus sign
  // appears.
  EXPECT_FLOAT_EQ(Angle(vec2::right, Vector2(-1.0f, -1.0f)), 135.0f);
  EXPECT_FLOAT_EQ(Angle(vec2::zero, vec2::up), 0.0f);
}

TEST(ProjectionTest, SplitsVectorIntoNormalAndPlaneParts) {
  const Vector3 v{3.0f, -2.0f, 5.0f};
  const Vector3 normal{0.0f, 4.0f, 0.0f};  // not unit on purpose
  // Works only if the squared length of the normal is divided out: the dot product is -8, -8 / 16
  // = -0.5, and -0.5 * 4 = -2.
  EXPECT_TRUE(Near(Project(v, normal), Vector3(0.0f, -2.0f, 0.0f)));
  EXPECT_TRUE(Near(ProjectOnPlane(v, normal), Vector3(3.0f, 0.0f, 5.0f)));
  // A zero normal gives no direction, so the normal part is zero and the plane part is all of v;
  // the two still add up to v.
  EXPECT_EQ(Project(v, vec3::zero), vec3::zero);
  EXPECT_EQ(ProjectOnPlane(v, vec3::zero), v);
}

// Mirroring subtracts twice the part along the normal: for (1, -1, 0) and up the dot product is
// -1, so y becomes -1 + 2 = 1.
TEST(ReflectTest, MirrorsAcrossPlane) {
  EXPECT_TRUE(Near(Reflect(Vector3(1.0f, -1.0f, 0.0f), vec3::up), Vector3(1.0f, 1.0f, 0.0f)));
  EXPECT_TRUE(Near(Reflect(vec3::forward, vec3::back), vec3::back));
}

TEST(ClampMagnitudeTest, ShortensOnlyLongVectors) {
  EXPECT_TRUE(Near(ClampMagnitude(Vector3(0.0f, 30.0f, 40.0f), 5.0f), Vector3(0.0f, 3.0f, 4.0f)));
  // A vector within the limit must come back bit for bit, hence the exact comparison; rescaling it
  // could disturb the last digits.
  EXPECT_EQ(ClampMagnitude(Vector3(1.0f, 1.0f, 0.0f), 5.0f), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(MoveTowardsVectorTest, StepsAlongLineAndStopsAtTarget) {
  const Vector3 target{3.0f, 0.0f, 4.0f};
  EXPECT_TRUE(Near(MoveTowards(vec3::zero, target, 1.0f), Vector3(0.6f, 0.0f, 0.8f)));
  EXPECT_EQ(MoveTowards(vec3::zero, target, 10.0f), target);
  // Distance and step are both 0 here, so a plain step / distance would produce NaN.
  EXPECT_EQ(MoveTowards(target, target, 0.0f), target);
}

TEST(VectorTest, InterpolationAndComponentProducts) {
  EXPECT_EQ(Lerp(vec3::zero, Vector3(2.0f, 4.0f, 6.0f), 2.0f), Vector3(2.0f, 4.0f, 6.0f));
  EXPECT_EQ(LerpUnclamped(vec3::zero, Vector3(2.0f, 4.0f, 6.0f), -0.5f),
            Vector3(-1.0f, -2.0f, -3.0f));
  EXPECT_EQ(Lerp(vec2::zero, vec2::one, 0.25f), Vector2(0.25f, 0.25f));
  EXPECT_EQ(Lerp(colors::black, colors::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Lerp(colors::red, colors::clear, -3.0f), colors::red);
  EXPECT_EQ(Scale(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)),
            Vector3(4.0f, 10.0f, 18.0f));
  EXPECT_EQ(Scale(Vector2(1.0f, -2.0f), Vector2(3.0f, 4.0f)), Vector2(3.0f, -8.0f));
}

TEST(VectorTest, IsFiniteRejectsNaNAndInfinity) {
  // Squaring 3e30 overflows a float, so a check by way of the magnitude would wrongly reject this
  // finite vector.
  EXPECT_TRUE(IsFinite(Vector3(1.0f, -2.0f, 3e30f)));
  EXPECT_FALSE(IsFinite(Vector3(0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f)));
  EXPECT_FALSE(IsFinite(Vector3(0.0f, 0.0f, -std::numeric_limits<float>::infinity())));
}

// Negating any one of right, up or forward would turn these cross products round, and with them
// the expected signs in the SignedAngle table.
TEST(VectorConstantsTest, MatchLeftHandedAxes) {
  EXPECT_EQ(Cross(vec3::up, vec3::forward), vec3::right);
  EXPECT_EQ(Cross(vec3::forward, vec3::right), vec3::up);
  EXPECT_EQ(vec3::left, -vec3::right);
  EXPECT_EQ(vec3::down, -vec3::up);
  EXPECT_EQ(vec3::back, -vec3::forward);
}

}  // namespace
}  // namespace engine
