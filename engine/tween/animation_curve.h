#pragma once

#include <initializer_list>
#include <vector>

#include "engine/reflect/codecs.h"
#include "engine/reflect/type_info.h"

namespace engine {

// One point of a curve. Tangents are slopes (value per second); an infinite tangent holds the
// value until the next key, which makes a step.
struct Keyframe {
  FG_RECORD(Keyframe)
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A value over time through keyframes, cubic Hermite between neighbours and held flat before the
// first and after the last key. Serves custom tween eases and animation clips. Stored as
// {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}; keys are kept
// sorted by time whichever order they are given in.
class AnimationCurve {
  FG_RECORD(AnimationCurve)
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: a smooth start and stop.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  // The value of the last key at or before `time` (the first key's before it), ignoring tangents.
  float EvaluateStepped(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void set_keys(std::vector<Keyframe> keys);
  void AddKey(const Keyframe& key);
  bool empty() const { return keys_.empty(); }
  // Time of the last key; 0 when empty.
  float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
