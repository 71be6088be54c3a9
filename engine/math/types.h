#pragma once

// Vector, rotation and matrix types of the engine. They are plain GLM types so every GLM operator
// and function applies. World space is left-handed: +x right, +y up, +z forward.

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// GLM's constructor takes w first; this keeps call sites in the x, y, z, w order of the data.
constexpr Quaternion MakeQuaternion(float x, float y, float z, float w) {
  return Quaternion(w, x, y, z);
}

inline constexpr Quaternion kIdentityRotation = MakeQuaternion(0.0f, 0.0f, 0.0f, 1.0f);

namespace vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
}  // namespace vec3

namespace vec2 {
inline constexpr Vector2 zero{0.0f, 0.0f};
inline constexpr Vector2 one{1.0f, 1.0f};
inline constexpr Vector2 up{0.0f, 1.0f};
inline constexpr Vector2 right{1.0f, 0.0f};
}  // namespace vec2

}  // namespace engine
