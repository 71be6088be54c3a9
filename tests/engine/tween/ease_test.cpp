/*
 * Checks the easing shapes against rules they share and against values worked out by hand. The
 * shared rules are fixed ends, clamping outside 0 to 1, and the symmetry that ties each in shape
 * to its out and in-out forms. The families table drives the symmetry test, while the end points
 * are checked over the reflected enum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace engine {
namespace {

// Every in shape with its out and in-out forms.
struct EaseFamily {
  Ease in, out, inOut;
};

constexpr EaseFamily kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryShapeStartsAtZeroAndEndsExactlyAtOne) {
  // Walking the enum's own table means a newly reflected shape is checked here without editing the
  // test.
  for (const EnumEntry& entry : EnumTableOf<Ease>().entries) {
    const auto ease = static_cast<Ease>(entry.value);
    EXPECT_EQ(EaseValue(ease, 0), 0) << entry.name;
    EXPECT_EQ(EaseValue(ease, 1), 1) << entry.name;
    EXPECT_EQ(EaseValue(ease, -0.5f), 0) << entry.name;
    EXPECT_EQ(EaseValue(ease, 1.5f), 1) << entry.name;
  }
}

TEST(Ease, OutMirrorsInAndInOutJoinsThemAtTheMiddle) {
  for (const EaseFamily& family : kFamilies) {
    const auto name = EnumName(family.in);
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
      // Out is In turned by half a turn: OutQuad at 0.3 is 1 - 0.7 * 0.7 = 0.51. The first half of
      // InOut is In at half size in both time and value.
      EXPECT_NEAR(EaseValue(family.out, t), 1 - EaseValue(family.in, 1 - t), 1e-3f) << name << t;
      EXPECT_NEAR(EaseValue(family.inOut, t / 2), EaseValue(family.in, t) / 2, 1e-3f) << name << t;
    }
    EXPECT_NEAR(EaseValue(family.inOut, 0.5f), 0.5f, 1e-3f) << name;
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Two of the less obvious ones: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InBack is negative
  // there, about -0.088, because it first pulls back.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease);
}

TEST(Ease, BackAndElasticOvershoot) {
  float lowestBack = 0;
  float highestElastic = 0;
  for (float t = 0; t <= 1; t += 0.01f) {
    lowestBack = std::min(lowestBack, EaseValue(Ease::InBack, t));
    highestElastic = std::max(highestElastic, EaseValue(Ease::OutElastic, t));
  }
  // InBack dips to about -0.1 near t = 0.42, so the bound leaves a little room for the sampling
  // step.
  EXPECT_LT(lowestBack, -0.09f);
  EXPECT_GT(highestElastic, 1.3f);
}

}  // namespace
}  // namespace engine
