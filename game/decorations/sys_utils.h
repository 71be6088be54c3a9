#pragma once

#include "engine/math/types.h"

namespace flockguard {

// Angles in degrees as the inspector shows them: above 180 they read as negative turns.
struct SysUtils {
  static float ClampAngle180(float angle) { return angle > 180 ? angle - 360 : angle; }
  static engine::Vector3 ClampVector3Angles180(const engine::Vector3& angles) {
    return {ClampAngle180(angles.x), ClampAngle180(angles.y), ClampAngle180(angles.z)};
  }
};

}  // namespace flockguard
