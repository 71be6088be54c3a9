#pragma once

#include "engine/math/types.h"

namespace engine {

// Scales first, then rotates, then translates.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

// Full transform with perspective divide; a w of exactly 0 is left undivided.
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
// Affine transform, ignoring the projective row.
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
// Rotation and scale only, no translation.
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);

// A singular matrix gives non-finite entries.
Matrix4x4 Inverse(const Matrix4x4& m);

}  // namespace engine
