#pragma once

#include <string_view>

#include "engine/math/types.h"

namespace engine {

class Object;

// Checks a value handed to the physics API. A non-finite one is refused with an error naming
// the call and the object; the caller then leaves everything as it was.
bool AcceptFinite(const Vector3& value, std::string_view call, const Object& owner);
bool AcceptFinite(const Quaternion& value, std::string_view call, const Object& owner);
bool AcceptFinite(float value, std::string_view call, const Object& owner);

}  // namespace engine
