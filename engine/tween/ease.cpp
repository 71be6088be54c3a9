/*
 * Turns a tween's linear progress into eased progress with one formula for each Ease. EaseValue
 * settles both ends before choosing a shape, so a formula need not hit 0 and 1 exactly. Many
 * shapes derive from an in shape: the out shape is its mirror, 1 - in(1 - t), and InOut joins both
 * at half size. Bounce works the other way round, with the out shape as its base.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1, near t = 0.42, before it rises.
constexpr float kBackOvershoot = 1.70158f;
// One elastic swing lasts a third of the normalised time.
constexpr float kElasticFrequency = 2 * kPi / 3;

float OutBounce(float t) {
  // Four arcs of one parabola, each shifted to its own lowest point: 0, 0.75, 0.9375 and 0.984375.
  // They meet at height 1, for example at t = 2 / 2.75, where 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The swing doubles in size with each tenth of t. At t = 1 the sine's angle is a quarter turn
  // back, giving -1, so the shape ends at 1.
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticFrequency);
}

float OutElastic(float t) {
  // The sine starts at -1 and cancels the added 1, so the shape leaves from 0.
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticFrequency) + 1;
}

// In-out shapes run the in shape over the first half and its mirror over the second.
template <typename In>
float InOut(float t, In in) {
  // The halves meet at 0.5 as long as in(1) is 1. For a square, t = 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int exponent) {
  float result = t;
  for (int i = 1; i < exponent; ++i)
    result *= t;
  return result;
}

float InBack(float t) {
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // The negated test sends NaN to 0 as well.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  auto in = [t](int exponent) { return Power(t, exponent); };
  auto out = [t](int exponent) { return 1 - Power(1 - t, exponent); };
  auto inOut = [t](int exponent) {
    return InOut(t, [exponent](float x) { return Power(x, exponent); });
  };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return in(2);
    case Ease::OutQuad:
      return out(2);
    case Ease::InOutQuad:
      return inOut(2);
    case Ease::InCubic:
      return in(3);
    case Ease::OutCubic:
      return out(3);
    case Ease::InOutCubic:
      return inOut(3);
    case Ease::InQuart:
      return in(4);
    case Ease::OutQuart:
      return out(4);
    case Ease::InOutQuart:
      return inOut(4);
    case Ease::InQuint:
      return in(5);
    case Ease::OutQuint:
      return out(5);
    case Ease::InOutQuint:
      return inOut(5);
    case Ease::InExpo:
      // Near t = 0 this is still about 0.001, so the exact 0 comes from the check at the top.
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return InOut(t, [](float x) { return x > 0 ? std::pow(2.0f, 10 * x - 10) : 0.0f; });
    case Ease::InCirc:
      // A quarter of a unit circle: t = 0.6 gives 1 - 0.8 = 0.2.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::InOutBack:
      return InOut(t, InBack);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  // Reached by a value outside the enum, which is treated as linear.
  return t;
}

}  // namespace engine
