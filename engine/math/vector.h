#pragma once

// Vector helpers. Angles are in degrees.

#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);

// Unit vector in the direction of v, or zero when v is shorter than 1e-5 (never NaN).
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);

float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);

// t is clamped to [0, 1] by Lerp and not by LerpUnclamped. Vector4 covers Color.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);

// Moves current towards target by at most maxDistanceDelta without passing it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// Unsigned angle between a and b in [0, 180]; 0 when either is zero.
float Angle(const Vector2& a, const Vector2& b);
float Angle(const Vector3& a, const Vector3& b);

// Angle from `from` to `to`, positive when the turn is a positive rotation about axis
// (e.g. +z to +x about +y is +90).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// Zero when onNormal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// inNormal is expected to be unit length.
Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

// Component-wise product.
Vector2 Scale(const Vector2& a, const Vector2& b);
Vector3 Scale(const Vector3& a, const Vector3& b);

bool IsFinite(const Vector3& v);

}  // namespace engine
