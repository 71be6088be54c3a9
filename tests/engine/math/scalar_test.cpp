/*
 * Pins down the scalar float helpers: wrapping, angle differences, interpolation, stepping and
 * tolerant comparison. The wrapping and angle-difference checks are table driven: a BinaryCase row
 * reaches a parameterised test, which unpacks it by position and compares a call with the expected
 * number. The other tests call the helpers directly, with the expected values beside the calls.
 * The tests share no mutable state, so rows and tests can be added in any order.
 */
#include "engine/math/scalar.h"

#include <limits>
#include <ostream>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The test that unpacks a row gives a and b their meaning, such as t and length or current and
// target. Unpacking follows declaration order, so reordering these fields would silently swap
// arguments.
struct BinaryCase {
  float a;
  float b;
  float expected;

  // GoogleTest finds this by argument-dependent lookup and prints it for a failing row instead of
  // raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const BinaryCase& c) {
    return out << "(" << c.a << ", " << c.b << ") -> " << c.expected;
  }
};

class RepeatTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(RepeatTest, WrapsIntoHalfOpenRange) {
  const auto [t, length, expected] = GetParam();
  const float result = Repeat(t, length);
  EXPECT_NEAR(result, expected, 1e-4f) << "Repeat(" << t << ", " << length << ")";
  // The tolerance above would let a tiny negative result pass for an expected 0, so the range is
  // checked exactly too. Rows with a length of 0 or less expect 0 and skip this, because 0 <
  // length cannot hold for them.
  if (length > 0.0f) {
    EXPECT_GE(result, 0.0f);
    EXPECT_LT(result, length);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatTest,
    ::testing::Values(BinaryCase{370.0f, 360.0f, 10.0f}, BinaryCase{-10.0f, 360.0f, 350.0f},
                      BinaryCase{720.0f, 360.0f, 0.0f}, BinaryCase{5.5f, 2.0f, 1.5f},
                      BinaryCase{-0.5f, 2.0f, 1.5f},
                      // Rounds onto 360 unless folded back to 0.
                      BinaryCase{-1e-8f, 360.0f, 0.0f}, BinaryCase{3.0f, 0.0f, 0.0f},
                      BinaryCase{3.0f, -2.0f, 0.0f}));

class PingPongTest : public ::testing::TestWithParam<BinaryCase> {};

// The value climbs to length and falls back, so it repeats every 2 * length. With length 2, t = 3
// is one past the peak and gives 1, and t = 5.5 is 1.5 into the second round and gives 1.5.
TEST_P(PingPongTest, BouncesBetweenZeroAndLength) {
  const auto [t, length, expected] = GetParam();
  EXPECT_NEAR(PingPong(t, length), expected, 1e-5f) << "PingPong(" << t << ", " << length << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PingPongTest,
    ::testing::Values(BinaryCase{0.0f, 2.0f, 0.0f}, BinaryCase{1.0f, 2.0f, 1.0f},
                      BinaryCase{2.0f, 2.0f, 2.0f}, BinaryCase{3.0f, 2.0f, 1.0f},
                      BinaryCase{4.0f, 2.0f, 0.0f}, BinaryCase{5.5f, 2.0f, 1.5f},
                      BinaryCase{-1.0f, 2.0f, 1.0f}));

class DeltaAngleTest : public ::testing::TestWithParam<BinaryCase> {};

// The expected value is target - current shifted by whole turns into (-180, 180]: 350 to 10 is
// -340 + 360 = 20, and -720 to 540 is 1260 - 3 * 360 = 180.
TEST_P(DeltaAngleTest, TakesShortestWayRound) {
  const auto [current, target, expected] = GetParam();
  EXPECT_NEAR(DeltaAngle(current, target), expected, 1e-4f)
      << "DeltaAngle(" << current << ", " << target << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeltaAngleTest,
    ::testing::Values(BinaryCase{0.0f, 90.0f, 90.0f}, BinaryCase{90.0f, 0.0f, -90.0f},
                      BinaryCase{350.0f, 10.0f, 20.0f}, BinaryCase{10.0f, 350.0f, -20.0f},
                      BinaryCase{0.0f, 190.0f, -170.0f},
                      // Exactly opposite resolves to +180 either way.
                      BinaryCase{0.0f, 180.0f, 180.0f}, BinaryCase{0.0f, -180.0f, 180.0f},
                      BinaryCase{1080.0f, 45.0f, 45.0f}, BinaryCase{-720.0f, 540.0f, 180.0f}));

TEST(AngleInterpolationTest, CrossesZeroTheShortWay) {
  EXPECT_NEAR(Repeat(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f), 0.0f, 1e-4f);
  // The result runs on from the start angle and is not wrapped: 350 + 20 is 370, not 10.
  EXPECT_NEAR(LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);  // t is clamped
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
  // Only 20 degrees are left, less than the step of 30, so the target comes back as it was given,
  // 10 and not 370.
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

// At 1e6 a gap of 0.5 is a relative 5e-7 and passes, while 10 is 1e-5 and fails. Next to 0 a
// purely relative tolerance would shrink away, yet 1e-7 must still pass.
TEST(ApproximatelyTest, UsesRelativeToleranceForLargeValuesAndAbsoluteNearZero) {
  struct Case {
    float a;
    float b;
    bool expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.001f, false},     {0.0f, 1e-7f, true},
      {0.0f, 1e-5f, false},       {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 10.0f, false},
      {-1.0f, 1.0f, false},       {-1e-7f, 1e-7f, true},
  };
  for (const auto& [a, b, expected] : cases) {
    EXPECT_EQ(Approximately(a, b), expected) << a << " vs " << b;
    EXPECT_EQ(Approximately(b, a), expected) << "symmetry: " << b << " vs " << a;
  }
  EXPECT_FALSE(Approximately(0.0f, std::numeric_limits<float>::quiet_NaN()));
}

TEST(ScalarTest, InterpolationClampsWhereItShould) {
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  // A descending range works as well: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_FLOAT_EQ(InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
  EXPECT_FLOAT_EQ(InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
  EXPECT_FLOAT_EQ(InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);  // no division by zero
  EXPECT_FLOAT_EQ(Clamp(5.0f, 3.0f, 1.0f), 3.0f);        // inverted bounds stay defined
}

TEST(ScalarTest, MoveTowardsNeverPassesTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
}

// -0.0f compares equal to 0.0f but carries a sign bit, so an implementation based on copysign
// would fail the second check.
TEST(ScalarTest, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-0.0f), 1.0f);
  EXPECT_EQ(Sign(3.0f), 1.0f);
  EXPECT_EQ(Sign(-2.0f), -1.0f);
}

TEST(ScalarTest, AngleUnitConstantsAreInverse) {
  EXPECT_FLOAT_EQ(180.0f * kDeg2Rad, 3.14159265f);
  EXPECT_FLOAT_EQ(kDeg2Rad * kRad2Deg, 1.0f);
}

}  // namespace
}  // namespace engine
