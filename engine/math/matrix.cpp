/*
 * Builds transform matrices and applies them to points and directions, using glm's column layout:
 * columns 0 to 2 hold the axes, column 3 the translation.
 */
#include "engine/math/matrix.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 m = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation equals multiplying by the scale on the right, so scale
  // acts before rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
  const Vector4 p = m * Vector4(point, 1.0f);
  return p.w == 0.0f ? Vector3(p) : Vector3(p) / p.w;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) {
  return Vector3(m[0]) * point.x + Vector3(m[1]) * point.y + Vector3(m[2]) * point.z +
         Vector3(m[3]);
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector) {
  // The 3x3 part leaves out the translation column.
  return glm::mat3(m) * vector;
}

Matrix4x4 Inverse(const Matrix4x4& m) {
  return glm::inverse(m);
}

}  // namespace engine
