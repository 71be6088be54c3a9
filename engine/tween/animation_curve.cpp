/*
 * Keeps keyframes sorted by time and evaluates between them, as a smooth curve in Evaluate or as
 * steps in EvaluateStepped. Both find their place by binary search, so they depend on the order
 * that set_keys creates by sorting and AddKey preserves by inserting in position.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Keyframe) {
  type.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
}

FG_DEFINE_TYPE(AnimationCurve) {
  type.Property("keys", &AnimationCurve::keys, &AnimationCurve::set_keys);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  set_keys(std::vector<Keyframe>(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to the slope, the cubic reduces to a straight line. Equal times get
  // slope 0 instead of a division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Zero slopes at both ends give 3s² - 2s³ of the change: a quarter of the way through, about
  // 0.16 of it.
  return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  // Stable, so keys sharing a time keep their order (a jump at that time).
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

void AnimationCurve::AddKey(const Keyframe& key) {
  // upper_bound lands behind keys of the same time, matching the order the stable sort gives.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float time, const Keyframe& k) { return time < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::EvaluateStepped(float time) const {
  if (keys_.empty()) return 0;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  return next == keys_.begin() ? next->value : (next - 1)->value;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written as a negation so that a NaN time returns the first value too.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; its predecessor starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // Greater than 0 even when keys share a time, since a.time <= time < b.time here.
  const float span = b.time - a.time;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // h00 and h01 blend the two values and add up to 1; h10 and h11 blend the slopes, which `span`
  // converts from per second to per segment. Halfway, at s = 0.5, the four are 0.5, 0.125, 0.5 and
  // -0.125, so equal slopes cancel out there.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
