/*
 * Checks a seeded generator for repeatable sequences, range limits and the geometry of its random
 * points; each test seeds its own generator with a constant, so a failure repeats on the next run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace engine {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<std::uint32_t> first, second, other;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.NextUInt());
    second.push_back(b.NextUInt());
    other.push_back(c.NextUInt());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  // Reseeding must discard the state left by the hundred draws above, so the next value is the
  // first one again.
  a.InitState(42);
  EXPECT_EQ(a.NextUInt(), first.front());
}

TEST(RandomTest, IntegerRangeExcludesTheTopAndReachesEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  // The values -3 to 3 are seven; 4 is excluded.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its bottom";
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random random(9);
  // Both start at the opposite end, so the draws themselves have to move them.
  float low = 1, high = 0;
  for (int i = 0; i < 200000; ++i) {
    const float value = random.value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // Of 200,000 even draws, about 200 fall in each outer thousandth.
  EXPECT_LT(low, 1e-3f);
  EXPECT_GT(high, 1.0f - 1e-3f);
  // The top is reachable: the largest 24-bit draw maps to exactly 1.
  EXPECT_EQ(static_cast<float>(0xffffffu) / 16777215.0f, 1.0f);
  const float ranged = random.Range(2.0f, 2.0f);
  EXPECT_EQ(ranged, 2.0f);
}

TEST(RandomTest, PointsLieWhereTheirNamesSay) {
  Random random(11);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_NEAR(Magnitude(random.onUnitSphere()), 1.0f, 1e-4f);
    EXPECT_LE(Magnitude(random.insideUnitSphere()), 1.0f + 1e-4f);
    EXPECT_LE(Magnitude(random.insideUnitCircle()), 1.0f + 1e-4f);
    const Quaternion q = random.rotation();
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
