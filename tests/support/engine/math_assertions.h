/*
 * Lets tests compare vectors and rotations within a tolerance and names parameterised cases by
 * their own label. The comparisons return GoogleTest assertion results, so a failed EXPECT_TRUE
 * prints the values or the angle instead of just "false".
 */
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine::testing_support {

inline std::string Describe(const Vector3& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
  // The tolerance bounds the distance between the two points, not each component, and a distance
  // equal to it still passes.
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Describe(actual) << " is not within " << tolerance << " of " << Describe(expected);
}

// Same rotation, allowing for q and -q.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 0.01f) {
  const float angle = Angle(actual, expected);
  // The bound is strict, so a tolerance of 0 rejects even equal rotations.
  if (angle < toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Names a parameterised case after its `name` field, as GoogleTest wants identifiers.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
    std::string name = param.param.name;
    for (char& ch : name) {
      // Only spaces are replaced: "half turn" becomes "half_turn". Other punctuation stays and is
      // invalid in a test name, and two labels must not become equal this way.
      if (ch == ' ') ch = '_';
    }
    return name;
  }
};

}  // namespace engine::testing_support
