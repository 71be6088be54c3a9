#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_exponential.hpp>

#include "engine/math/math.h"

namespace engine {

// How a tweened type interpolates and how changes add up (relative ends, incremental loops).
// Progress may leave [0, 1] (back and elastic eases), so nothing here clamps.
template <typename T>
struct TweenValue {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Change(const T& from, const T& to) { return to - from; }
  static T AddChange(const T& value, const T& change, int times) {
    return value + change * static_cast<float>(times);
  }
  static T Offset(const T& start, const T& offset) { return start + offset; }
};

// Rotations turn the shortest way; a change is the rotation from one to the other, applied after.
template <>
struct TweenValue<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion near = glm::dot(a, b) < 0 ? -b : b;
    return Normalized(glm::slerp(a, near, t));
  }
  static Quaternion Change(const Quaternion& from, const Quaternion& to) {
    return to * Inverse(from);
  }
  static Quaternion AddChange(const Quaternion& value, const Quaternion& change, int times) {
    return Normalized(glm::pow(change, static_cast<float>(times)) * value);
  }
  static Quaternion Offset(const Quaternion& start, const Quaternion& offset) {
    return Normalized(offset * start);
  }
};

}  // namespace engine
