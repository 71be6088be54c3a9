/*
 * Checks the quaternion functions: building rotations from angles, axes and directions, reading
 * angles back, and measuring and blending rotations. Many tests turn a known axis and compare
 * where it lands, since a quaternion and its negative are the same rotation and the numbers alone
 * can mislead. The table tests pair a case struct with a fixture and a list of values, while the
 * others fix edge cases such as zero lengths, opposite directions and angles of x near 90 degrees.
 */
#include "engine/math/quaternion.h"

#include <limits>
#include <ostream>
#include <random>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "tests/support/engine/math_assertions.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

struct EulerCase {
  const char* name;
  Vector3 degrees;
  Vector3 input;
  Vector3 expected;

  // GoogleTest prints a parameter through this operator, so a failing case shows its name.
  friend std::ostream& operator<<(std::ostream& out, const EulerCase& c) { return out << c.name; }
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Euler turns about z first, then x, then y, all about fixed axes. With {90, 90, 90}, right goes
// up by the roll, from up to forward by the pitch, and from forward to right by the yaw, so it
// ends where it began.
TEST_P(EulerTest, RotatesVectorAsExpected) {
  const EulerCase& c = GetParam();
  EXPECT_TRUE(Near(Euler(c.degrees) * c.input, c.expected)) << c.name;
}

// The composite cases give a different answer under any other order of axes.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerTest,
    ::testing::Values(EulerCase{"yaw turns forward right", {0, 90, 0}, vec3::forward, vec3::right},
                      EulerCase{"pitch turns forward down", {90, 0, 0}, vec3::forward, vec3::down},
                      EulerCase{"roll turns right up", {0, 0, 90}, vec3::right, vec3::up},
                      EulerCase{"roll turns up left", {0, 0, 90}, vec3::up, vec3::left},
                      EulerCase{"negative yaw", {0, -90, 0}, vec3::forward, vec3::left},
                      EulerCase{"x before y", {90, 90, 0}, vec3::forward, vec3::down},
                      EulerCase{"z before x", {90, 0, 90}, vec3::right, vec3::forward},
                      EulerCase{"z before y", {0, 90, 90}, vec3::right, vec3::up},
                      EulerCase{"z x y on right", {90, 90, 90}, vec3::right, vec3::right},
                      EulerCase{"z x y on up", {90, 90, 90}, vec3::up, vec3::forward}),
    testing_support::CaseName());

TEST(EulerTest, ScalarAndVectorFormsAgree) {
  EXPECT_TRUE(SameRotation(Euler(10.0f, 20.0f, 30.0f), Euler(Vector3(10.0f, 20.0f, 30.0f)), 1e-4f));
}

::testing::AssertionResult InRange(const Vector3& angles) {
  for (int i = 0; i < 3; ++i) {
    // Written as a negated range check so that NaN fails too, since every comparison with NaN is
    // false. 360 itself is out of range and has to be given as 0.
    if (!(angles[i] >= 0.0f && angles[i] < 360.0f)) {
      return ::testing::AssertionFailure() << "component " << i << " = " << angles[i];
    }
  }
  return ::testing::AssertionSuccess();
}

struct EulerAnglesCase {
  Vector3 input;
  Vector3 expected;

  friend std::ostream& operator<<(std::ostream& out, const EulerAnglesCase& c) {
    return out << testing_support::Describe(c.input);
  }
};

class EulerAnglesTest : public ::testing::TestWithParam<EulerAnglesCase> {};

TEST_P(EulerAnglesTest, RecoversCanonicalAngles) {
  const auto& [input, expected] = GetParam();
  const Vector3 angles = EulerAngles(Euler(input));
  EXPECT_TRUE(InRange(angles));
  for (int i = 0; i < 3; ++i) {
    // DeltaAngle measures around the circle, so an angle just under 360 passes for an expected 0.
    // The range is checked on its own above because this comparison would accept -30 for 330.
    EXPECT_NEAR(DeltaAngle(expected[i], angles[i]), 0.0f, 1e-3f)
        << "component " << i << " of (" << input.x << ", " << input.y << ", " << input.z << ")";
  }
}

// The result keeps x within 90 degrees of level, written as 0 to 90 or 270 to 360. An x of 120 is
// therefore given as 180 - 120 = 60, with y and z each turned by 180. Two whole turns of y, 720,
// come back as 0.
INSTANTIATE_TEST_SUITE_P(Table, EulerAnglesTest,
                         ::testing::Values(EulerAnglesCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerAnglesCase{{30, 0, 0}, {30, 0, 0}},
                                           EulerAnglesCase{{-30, 0, 0}, {330, 0, 0}},
                                           EulerAnglesCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerAnglesCase{{0, 0, 200}, {0, 0, 200}},
                                           EulerAnglesCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerAnglesCase{{-45, 170, -100}, {315, 170, 260}},
                                           // x past 90 folds into the other half.
                                           EulerAnglesCase{{120, 0, 0}, {60, 180, 180}},
                                           EulerAnglesCase{{0, 720, 0}, {0, 0, 0}}));

struct GimbalCase {
  Vector3 input;
  Vector3 expected;  // z is 0 and y carries the whole turn about the shared axis

  friend std::ostream& operator<<(std::ostream& out, const GimbalCase& c) {
    return out << testing_support::Describe(c.input);
  }
};

class EulerGimbalTest : public ::testing::TestWithParam<GimbalCase> {};

// With x at 90 or -90 the y and z turns share one axis, so the separate angles cannot be
// recovered. The test asks for the agreed split and also that the angles rebuild the same
// rotation.
TEST_P(EulerGimbalTest, PutsWholeTurnIntoY) {
  const auto& [input, expected] = GetParam();
  const Quaternion q = Euler(input);
  const Vector3 angles = EulerAngles(q);
  EXPECT_TRUE(InRange(angles));
  EXPECT_TRUE(SameRotation(Euler(angles), q));
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(DeltaAngle(expected[i], angles[i]), 0.0f, 1e-2f)
        << "component " << i << " of (" << input.x << ", " << input.y << ", " << input.z << ")";
  }
}

// Looking down, z counts against y: {90, 30, 20} gives 30 - 20 = 10, and {90, 0, 45} gives -45,
// written 315. Looking up, they add: {-90, 30, 20} gives 50, and {270, -100, 300} gives 200.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerGimbalTest,
    ::testing::Values(GimbalCase{{90, 0, 0}, {90, 0, 0}}, GimbalCase{{90, 30, 0}, {90, 30, 0}},
                      GimbalCase{{90, 30, 20}, {90, 10, 0}}, GimbalCase{{90, 0, 45}, {90, 315, 0}},
                      GimbalCase{{-90, 0, 0}, {270, 0, 0}}, GimbalCase{{-90, 30, 20}, {270, 50, 0}},
                      GimbalCase{{270, -100, 300}, {270, 200, 0}}));

// Compares rotations and not angles, because different angles can describe the same rotation. The
// fixed seed makes a failing sample come back on the next run.
TEST(EulerAnglesTest, RoundTripsRandomRotations) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
  std::normal_distribution<float> component(0.0f, 1.0f);
  // Near the poles the y and z solutions are ill-conditioned; sample them on purpose.
  std::uniform_real_distribution<float> nearPole(-0.01f, 0.01f);
  for (int i = 0; i < 3000; ++i) {
    Quaternion q;
    switch (i % 3) {
      case 0:
        q = Euler(angle(rng), angle(rng), angle(rng));
        break;
      case 1:
        // Four normally distributed numbers, once normalised, are spread evenly over all
        // rotations, which random Euler angles are not.
        q = Normalized(
            MakeQuaternion(component(rng), component(rng), component(rng), component(rng)));
        break;
      default:
        // This branch gets i = 2, 5, 8 and so on, which are even and odd in turn, so both poles
        // are sampled.
        q = Euler((i % 2 == 0 ? 90.0f : -90.0f) + nearPole(rng), angle(rng), angle(rng));
        break;
    }
    const Vector3 angles = EulerAngles(q);
    ASSERT_TRUE(InRange(angles)) << "sample " << i;
    ASSERT_TRUE(SameRotation(Euler(angles), q))
        << "sample " << i << " gave (" << angles.x << ", " << angles.y << ", " << angles.z << ")";
  }
}

TEST(EulerAnglesTest, ToleratesUnnormalisedAndZeroQuaternions) {
  const Quaternion q = Euler(10.0f, 20.0f, 30.0f);
  // Scaling a quaternion by 3 must not change the angles read from it, and an all-zero one gives
  // zero angles instead of dividing by its length.
  EXPECT_TRUE(Near(EulerAngles(q * 3.0f), Vector3(10.0f, 20.0f, 30.0f), 1e-3f));
  EXPECT_EQ(EulerAngles(MakeQuaternion(0.0f, 0.0f, 0.0f, 0.0f)), vec3::zero);
}

::testing::AssertionResult IsLookBasis(const Quaternion& q, const Vector3& forward,
                                       const Vector3& up) {
  // Rebuilds the expected axes with cross products, apart from the code under test. The up given
  // by the caller is just a hint: right is square to it and to forward, and the true up follows
  // from those two. Forward and up must not be parallel, or the cross product is zero and there is
  // no right.
  const Vector3 f = Normalized(forward);
  const Vector3 right = Normalized(Cross(up, f));
  const Vector3 trueUp = Cross(f, right);
  for (const auto& [axis, expected, name] :
       {std::tuple{vec3::forward, f, "forward"}, std::tuple{vec3::right, right, "right"},
        std::tuple{vec3::up, trueUp, "up"}}) {
    const auto result = Near(q * axis, expected, 1e-4f);
    if (!result) return ::testing::AssertionFailure() << name << ": " << result.message();
  }
  return ::testing::AssertionSuccess();
}

TEST(LookRotationTest, BuildsBasisFromForwardAndUp) {
  const std::pair<Vector3, Vector3> cases[] = {
      {vec3::forward, vec3::up},
      {vec3::right, vec3::up},
      {vec3::back, vec3::up},
      {Vector3(1.0f, 1.0f, 1.0f), vec3::up},
      {Vector3(5.0f, 0.0f, 0.0f), Vector3(0.0f, 3.0f, 0.0f)},   // lengths do not matter
      {vec3::forward, Vector3(1.0f, 1.0f, 0.0f)},               // rolled
      {Vector3(0.2f, -0.9f, 0.3f), Vector3(0.1f, 1.0f, 0.5f)},  // up not perpendicular
  };
  for (const auto& [forward, up] : cases) {
    const Quaternion q = LookRotation(forward, up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(IsLookBasis(q, forward, up))
        << "forward (" << forward.x << ", " << forward.y << ", " << forward.z << ")";
  }
}

TEST(LookRotationTest, MatchesEulerYaw) {
  EXPECT_TRUE(SameRotation(LookRotation(vec3::right), Euler(0.0f, 90.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(LookRotation(vec3::back), Euler(0.0f, 180.0f, 0.0f)));
  // Looking straight down needs another up than the world's. Pitching by 90 turns forward to down
  // and up to forward, which is why forward is passed as up here.
  EXPECT_TRUE(SameRotation(LookRotation(vec3::down, vec3::forward), Euler(90.0f, 0.0f, 0.0f)));
}

TEST(LookRotationTest, ForwardParallelToUpStillFacesForward) {
  for (const Vector3& forward : {vec3::up, vec3::down, Vector3(0.0f, 2.0f, 0.0f)}) {
    // Up is the same as forward, opposite to it or zero, so it cannot settle the roll. The roll is
    // left unchecked; the result has to be finite, of unit length and facing forward.
    for (const Vector3& up : {vec3::up, vec3::zero, Vector3(0.0f, -4.0f, 0.0f)}) {
      const Quaternion q = LookRotation(forward, up);
      ASSERT_TRUE(IsFinite(q));
      EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
      EXPECT_TRUE(Near(q * vec3::forward, Normalized(forward), 1e-5f));
    }
  }
  // Up along the look direction behind: the fallback must turn +z fully round.
  EXPECT_TRUE(Near(LookRotation(vec3::back, vec3::back) * vec3::forward, vec3::back, 1e-5f));
}

TEST(LookRotationTest, ZeroForwardGivesIdentity) {
  EXPECT_EQ(LookRotation(vec3::zero), kIdentityRotation);
  // A length of 1e-7 already counts as zero, so noise does not pick a direction.
  EXPECT_EQ(LookRotation(Vector3(1e-7f, 0.0f, 0.0f), vec3::up), kIdentityRotation);
}

TEST(FromToRotationTest, TurnsFromOntoTo) {
  // Opposite directions have no single axis to turn about, so three of the cases try them, one off
  // the main axes. Unequal lengths show that only the direction counts.
  const std::pair<Vector3, Vector3> cases[] = {
      {vec3::forward, vec3::right},
      {vec3::up, Vector3(1.0f, 2.0f, 3.0f)},
      {vec3::forward, vec3::back},
      {vec3::up, vec3::down},
      {Vector3(1.0f, 1.0f, 0.0f), Vector3(-2.0f, -2.0f, 0.0f)},
      {vec3::right, vec3::right * 4.0f},
  };
  for (const auto& [from, to] : cases) {
    const Quaternion q = FromToRotation(from, to);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * Normalized(from), Normalized(to), 1e-5f));
    // Turning from onto to can be done with extra twist about to; the smallest turn is the one
    // whose angle equals the angle between the two vectors.
    EXPECT_NEAR(Angle(kIdentityRotation, q), Angle(from, to), 1e-3f) << "not the shortest turn";
  }
  // Turning round keeps the world up when it can.
  EXPECT_TRUE(Near(FromToRotation(vec3::forward, vec3::back) * vec3::up, vec3::up, 1e-5f));
  EXPECT_EQ(FromToRotation(vec3::zero, vec3::up), kIdentityRotation);
}

TEST(AngleAxisTest, NormalisesAxisAndIgnoresZeroAxis) {
  // The axis has length 5 but acts as a unit axis, so this is a plain yaw of 90 degrees.
  EXPECT_TRUE(Near(AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)) * vec3::forward, vec3::right));
  EXPECT_EQ(AngleAxis(90.0f, vec3::zero), kIdentityRotation);
}

TEST(QuaternionAngleTest, MeasuresRotationBetween) {
  const Quaternion yaw90 = Euler(0.0f, 90.0f, 0.0f);
  EXPECT_NEAR(Angle(kIdentityRotation, yaw90), 90.0f, 1e-4f);
  EXPECT_NEAR(Angle(yaw90, -yaw90), 0.0f, 1e-4f);  // same rotation, other sign
  // 270 degrees one way is 90 the other way, and the smaller one is returned.
  EXPECT_NEAR(Angle(kIdentityRotation, Euler(0.0f, 270.0f, 0.0f)), 90.0f, 1e-3f);
  // The cosine of so small an angle rounds to 1 in a float, so an arc cosine of the dot product
  // would give 0 here.
  EXPECT_NEAR(Angle(kIdentityRotation, AngleAxis(0.001f, vec3::up)), 0.001f, 1e-5f);
  EXPECT_NEAR(Angle(yaw90, yaw90 * Euler(180.0f, 0.0f, 0.0f)), 180.0f, 1e-4f);
}

TEST(SlerpTest, ClampsAndTakesShortestArc) {
  const Quaternion yaw90 = Euler(0.0f, 90.0f, 0.0f);
  EXPECT_TRUE(SameRotation(Slerp(kIdentityRotation, yaw90, 0.5f), Euler(0.0f, 45.0f, 0.0f)));
  // The negated quaternion is the same rotation, but blending towards it without flipping the sign
  // would go the long way round. The next two lines show that 3 acts as 1 and -1 as 0.
  EXPECT_TRUE(SameRotation(Slerp(kIdentityRotation, -yaw90, 0.5f), Euler(0.0f, 45.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(Slerp(kIdentityRotation, yaw90, 3.0f), yaw90));
  EXPECT_TRUE(SameRotation(Slerp(kIdentityRotation, yaw90, -1.0f), kIdentityRotation));
  const Quaternion nearly = AngleAxis(0.01f, vec3::up);  // linear branch
  EXPECT_NEAR(glm::length(Slerp(kIdentityRotation, nearly, 0.5f)), 1.0f, 1e-6f);
}

TEST(RotateTowardsTest, StepsByAtMostMaxDegrees) {
  const Quaternion yaw90 = Euler(0.0f, 90.0f, 0.0f);
  // 30 of the 90 degrees are taken. A limit of 200 stops at the target without passing it, and a
  // negative limit stays put instead of turning away.
  EXPECT_TRUE(SameRotation(RotateTowards(kIdentityRotation, yaw90, 30.0f), Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(RotateTowards(kIdentityRotation, yaw90, 200.0f), yaw90));
  EXPECT_TRUE(SameRotation(RotateTowards(kIdentityRotation, yaw90, -10.0f), kIdentityRotation));
  EXPECT_TRUE(SameRotation(RotateTowards(yaw90, yaw90, 5.0f), yaw90));
}

TEST(QuaternionTest, InverseUndoesRotation) {
  const Quaternion q = Euler(33.0f, -71.0f, 12.0f);
  const Vector3 v{0.3f, -1.2f, 2.0f};
  // q * v turns the vector, and the inverse has to bring it back up to rounding.
  EXPECT_TRUE(Near(Inverse(q) * (q * v), v, 1e-5f));
}

TEST(QuaternionTest, NormalizedAndIsFinite) {
  // A zero quaternion has no direction to keep, so it becomes the identity and not NaN from a
  // division by zero.
  EXPECT_EQ(Normalized(MakeQuaternion(0.0f, 0.0f, 0.0f, 0.0f)), kIdentityRotation);
  EXPECT_NEAR(glm::length(Normalized(MakeQuaternion(1.0f, 2.0f, 3.0f, 4.0f))), 1.0f, 1e-6f);
  EXPECT_TRUE(IsFinite(kIdentityRotation));
  // One infinite component is enough to make the whole quaternion not finite.
  EXPECT_FALSE(IsFinite(MakeQuaternion(0.0f, 0.0f, std::numeric_limits<float>::infinity(), 1.0f)));
}

TEST(QuaternionTest, MakeQuaternionTakesScalarLast) {
  // Four different values, so that a swap of any two shows. The order matters because glm's own
  // constructor takes w first by default.
  const Quaternion q = MakeQuaternion(1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_EQ(q.x, 1.0f);
  EXPECT_EQ(q.y, 2.0f);
  EXPECT_EQ(q.z, 3.0f);
  EXPECT_EQ(q.w, 4.0f);
  // Checked while compiling, so the identity has to stay a compile-time constant.
  static_assert(kIdentityRotation.w == 1.0f && kIdentityRotation.x == 0.0f);
}

}  // namespace
}  // namespace engine
