#pragma once

// Rotations. Angles are in degrees. Euler angles apply z first, then x, then y, so
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A positive rotation about +y turns +z towards +x. Rotate a vector with `q * v`.

#include "engine/math/types.h"

namespace engine {

Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);

// Angles in [0, 360) with Euler(EulerAngles(q)) the same rotation as q. When x is +-90 the
// y and z axes coincide; z is then 0 and y carries the whole turn.
Vector3 EulerAngles(const Quaternion& q);

// Identity for a zero axis; the axis need not be unit length.
Quaternion AngleAxis(float degrees, const Vector3& axis);

// Rotation turning +z to forward with +y as close to up as possible. Identity for a zero
// forward; when forward is parallel to up the result is the shortest turn of +z onto forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);

// Shortest rotation turning from onto to; identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

Quaternion Inverse(const Quaternion& q);

// Angle in degrees of the rotation taking a to b, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);

// Spherical interpolation along the shortest arc; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

// Turns from towards to by at most maxDegrees without passing it; a negative value does not move.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

// Unit quaternion, or identity for a (near) zero quaternion.
Quaternion Normalized(const Quaternion& q);

bool IsFinite(const Quaternion& q);

}  // namespace engine
