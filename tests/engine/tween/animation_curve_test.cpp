/*
 * Checks how a curve turns its keys into values: cubic blending between neighbouring keys, flat
 * holding outside them, steps, and loading from JSON. Each key is written as time, value, incoming
 * tangent, outgoing tangent. Most cases build a curve directly and sample it, while the last two
 * go through ReadRecord with a ReadContext that collects the errors.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "engine/tween/animation_curve.h"

namespace engine {
namespace {

TEST(AnimationCurve, LinearCurveIsAStraightLineHeldFlatOutside) {
  const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  // Time 2 is halfway from 1 to 3, so the value is 15. Time 1.5 is a quarter of the way, so it is
  // 12.5.
  EXPECT_NEAR(line.Evaluate(2), 15, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-5f);
  EXPECT_EQ(line.Evaluate(0), 10);
  EXPECT_EQ(line.Evaluate(5), 20);
}

TEST(AnimationCurve, FlatTangentsEaseInAndOut) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
  EXPECT_LT(curve.Evaluate(0.01f), 0.01f);
}

TEST(AnimationCurve, TangentsSetTheSlopeAtEachKey) {
  const AnimationCurve curve{{0, 0, 0, 4}, {2, 0, -4, 0}};
  // The slope is measured over a tiny step inward from each key, and the loose tolerance allows
  // for the bend within that step.
  const float h = 1e-3f;
  EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 4, 0.05f);
  EXPECT_NEAR((curve.Evaluate(2) - curve.Evaluate(2 - h)) / h, -4, 0.05f);
  EXPECT_GT(curve.Evaluate(1), 0);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent on either side of a segment holds the left key's value until the next
  // key's exact time.
  const AnimationCurve step{{0, 1, 0, inf}, {1, 0, inf, 0}, {2, 1, inf, inf}};
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 0);
  EXPECT_EQ(step.Evaluate(1.5f), 0);
  EXPECT_EQ(step.Evaluate(2), 1);
}

TEST(AnimationCurve, SteppedEvaluationHoldsEachKeyUntilTheNext) {
  const AnimationCurve curve{{0.5f, 1, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 0}};
  // Before the first key, at 0.5, the result is that key's own value, not zero.
  EXPECT_EQ(curve.EvaluateStepped(0), 1);
  EXPECT_EQ(curve.EvaluateStepped(0.99f), 1);
  EXPECT_EQ(curve.EvaluateStepped(1), 0);
  EXPECT_EQ(curve.EvaluateStepped(5), 1);
}

TEST(AnimationCurve, EmptyCurveIsZero) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_EQ(AnimationCurve().EvaluateStepped(3), 0);
}

TEST(AnimationCurve, ReadsKeysFromJsonInAnyOrder) {
  AnimationCurve curve;
  ReadContext context("curve.json");
  ReadRecord(curve, Json::parse(R"({"keys": [{"time": 1, "value": 5}, {"time": 0, "value": 1}]})"),
             context);
  ASSERT_FALSE(context.HasErrors());
  // The later key comes first in the JSON, so finding time 0 at the front shows that reading sorts
  // the keys.
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].time, 0);
  EXPECT_NEAR(curve.Evaluate(0.5f), 3, 1e-5f);
}

TEST(AnimationCurve, BadKeyIsReportedWithItsPathAndKeepsTheOldKeys) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  ReadContext context("curve.json");
  ReadRecord(curve, Json::parse(R"({"keys": [{"time": "soon", "value": 5}]})"), context);
  ASSERT_TRUE(context.HasErrors());
  EXPECT_NE(context.errors()[0].find("/keys/0/time"), std::string::npos) << context.errors()[0];
  // One bad key rejects the whole list, so the two keys from Linear survive.
  EXPECT_EQ(curve.keys().size(), 2u);
}

}  // namespace
}  // namespace engine
