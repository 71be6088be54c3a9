/*
 * Checks shakes and punches at two levels: the tweens that move a transform, and the ShakePath
 * points behind them. A path starts and ends at zero offset, which is why the transform is
 * expected back at its exact starting value, compared without tolerance. Path tests seed their own
 * Random, while tweens draw from the world's generator, so repeatable runs depend on seeding that
 * one.
 */
#include "engine/tween/shake_tweens.h"
#include "engine/tween/shake_path.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

using ShakeTweens = TweenTest;

TEST_F(ShakeTweens, ScaleShakeMovesAndReturnsExactlyToItsStart) {
  transform.set_localScale({2, 1, 3});
  DOShakeScale(transform, 0.5f, 0.5f);
  float largest = 0;
  // Forty frames are about 0.67 seconds, enough to go past the 0.5 second shake and see where it
  // rests.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    largest = std::max(largest, Distance(transform.localScale(), {2, 1, 3}));
  }
  EXPECT_GT(largest, 0.1f);
  EXPECT_EQ(transform.localScale(), Vector3(2, 1, 3));
}

TEST_F(ShakeTweens, PositionAndRotationShakesReturnExactly) {
  transform.set_localPosition({1, 2, 3});
  transform.set_localRotation(Euler(10, 20, 30));
  const Quaternion start = transform.localRotation();
  DOShakePosition(transform, 0.3f, 2);
  DOShakeRotation(transform, 0.3f, 45);
  StepSeconds(0.15);
  // Halfway through, both values must be away from the start. Otherwise the exact comparisons
  // below would also pass for a shake that never moved.
  EXPECT_NE(transform.localPosition(), Vector3(1, 2, 3));
  EXPECT_GT(Angle(transform.localRotation(), start), 1);
  StepSeconds(0.2);
  EXPECT_EQ(transform.localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(transform.localRotation(), start);
}

TEST_F(ShakeTweens, TheSameSeedShakesTheSameWay) {
  auto path = [](std::uint32_t seed) {
    // Each call builds a fresh generator, so the path depends on the seed alone.
    Random random(seed);
    return ShakePath::Shake(random, 1, {1, 2, 3}, 10, 90, true).points();
  };
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
}

TEST_F(ShakeTweens, ShakesDrawFromTheWorldsRandomSoSeededRunsRepeat) {
  auto run = [&](std::uint32_t seed) {
    // Both the generator and the position are reset, because a run must not inherit draws or an
    // offset from the previous one.
    world.random().InitState(seed);
    transform.set_localPosition(vec3::zero);
    DOShakePosition(transform, 0.5f, 1);
    std::vector<Vector3> seen;
    for (int frame = 0; frame < 31; ++frame) {  // the whole shake, so runs do not overlap
      Step();
      seen.push_back(transform.localPosition());
    }
    return seen;
  };
  const auto first = run(11);
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first);
}

TEST_F(ShakeTweens, ShakeStaysWithinItsStrengthPerAxis) {
  Random random(3);
  // Strength is a limit for each axis, and an axis with zero strength must not move at all, hence
  // the exact check on z.
  const ShakePath path = ShakePath::Shake(random, 1, {1, 2, 0}, 10, 45, true);
  for (const Vector3& p : path.points()) {
    EXPECT_LE(std::fabs(p.x), 1 + 1e-5f);
    EXPECT_LE(std::fabs(p.y), 2 + 1e-5f);
    EXPECT_EQ(p.z, 0);
  }
}

TEST_F(ShakeTweens, FadeOutShrinksEachSwingLinearly) {
  Random random(3);
  const auto points = ShakePath::Shake(random, 1, vec3::one, 10, 90, true).points();
  ASSERT_EQ(points.size(), 11u);  // ten swings a second, from and back to the start
  // Swing 1 has full length 1, swing 5 has 1 - 4/9, about 0.56, and swing 9 has 1 - 8/9, about
  // 0.11. The first and last points are left out because they are the start itself.
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_NEAR(Magnitude(points[i]), 1 - static_cast<float>(i - 1) / 9, 1e-4f) << i;
  EXPECT_EQ(points.front(), vec3::zero);
  EXPECT_EQ(points.back(), vec3::zero);
}

TEST_F(ShakeTweens, NoRandomnessSwingsBackAndForthOnOneLine) {
  Random random(5);
  const auto points = ShakePath::Shake(random, 1, vec3::one, 10, 0, false).points();
  // Without randomness or fading, each swing is the exact opposite of the one before. The loop
  // starts at 2 because point 0 is the resting position and has no opposite.
  for (std::size_t i = 2; i < 10; ++i)
    EXPECT_TRUE(Near(points[i], -points[i - 1], 1e-4f)) << i;
}

struct PunchCase {
  const char* name;
  float elasticity;
  // Whether the swing goes beyond the start to the opposite side, which depends on elasticity.
  bool passesStart;
};

// Names the case in test output.
void PrintTo(const PunchCase& c, std::ostream* out) {
  *out << c.name;
}

class PunchTweens : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchTweens, PunchSwingsAndReturnsToItsStart) {
  const PunchCase& c = GetParam();
  transform.set_localPosition({1, 0, 0});
  // The punch is along y while the start is offset along x, so the sign of y tells which side of
  // the start the object is on.
  DOPunchPosition(transform, {0, 2, 0}, 1, 10, c.elasticity);
  float highest = 0;
  float lowest = 0;
  for (int frame = 0; frame < 70; ++frame) {
    Step();
    highest = std::max(highest, transform.localPosition().y);
    lowest = std::min(lowest, transform.localPosition().y);
  }
  // The first swing reaches nearly the full punch. The tolerance covers a peak that falls between
  // two frames.
  EXPECT_NEAR(highest, 2, 0.1f);
  // With elasticity 0 the object only returns towards the start, so y never drops below -0.1. With
  // 0.5 or 1 it must do so.
  EXPECT_EQ(lowest < -0.1f, c.passesStart);
  EXPECT_EQ(transform.localPosition(), Vector3(1, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(All, PunchTweens,
                         ::testing::Values(PunchCase{"elastic", 1, true},
                                           PunchCase{"half_elastic", 0.5f, true},
                                           PunchCase{"rigid", 0, false}),
                         testing_support::CaseName());

TEST_F(ShakeTweens, PunchScaleAndRotationReturnToTheirStart) {
  transform.set_localRotation(Euler(0, 30, 0));
  const Quaternion start = transform.localRotation();
  DOPunchScale(transform, {0.5f, 0.5f, 0.5f}, 0.5f);
  DOPunchRotation(transform, {0, 0, 30}, 0.5f, 8, 0.3f);
  // Both punches last 0.5 seconds, so they have ended by now and the values must match exactly.
  StepSeconds(0.6);
  EXPECT_EQ(transform.localScale(), vec3::one);
  EXPECT_EQ(transform.localRotation(), start);
}

TEST_F(ShakeTweens, BadVibratoAndElasticityAreReportedAndClamped) {
  // Vibrato 0 and elasticity 3 are both out of range. Each gives one warning that names the call
  // and the value, and the punch still runs and returns to its start.
  DOPunchPosition(transform, {1, 0, 0}, 0.5f, 0, 3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "DOPunchPosition: elasticity 3"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "DOPunchPosition: vibrato 0"), 1);
  StepSeconds(0.6);
  EXPECT_EQ(transform.localPosition(), vec3::zero);
}

}  // namespace
}  // namespace engine::test
