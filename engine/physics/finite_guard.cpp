/*
 * Tests vectors, rotations and single numbers before they reach the physics simulation. The
 * overloads work alike: a finite value passes silently, anything else is logged with the call, the
 * owner's name and the value's components, and the false result tells the caller to stop before
 * storing it.
 */
#include "engine/physics/finite_guard.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/math/math.h"

namespace engine {

bool AcceptFinite(const Vector3& value, std::string_view call, const Object& owner) {
  if (IsFinite(value)) return true;
  Log::Error("{} of '{}': refused the non-finite vector ({}, {}, {})", call, owner.name(), value.x,
             value.y, value.z);
  return false;
}

bool AcceptFinite(const Quaternion& value, std::string_view call, const Object& owner) {
  if (IsFinite(value)) return true;
  Log::Error("{} of '{}': refused the non-finite rotation ({}, {}, {}, {})", call, owner.name(),
             value.x, value.y, value.z, value.w);
  return false;
}

// NaN and both infinities fail here.
bool AcceptFinite(float value, std::string_view call, const Object& owner) {
  if (std::isfinite(value)) return true;
  Log::Error("{} of '{}': refused the non-finite value {}", call, owner.name(), value);
  return false;
}

}  // namespace engine
