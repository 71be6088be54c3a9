/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/types.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quaternion& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
// Takes position first, while btTransform's constructor wants the rotation first.
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}
inline Vector3 FromBt(const btVector3& v) {
  return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion FromBt(const btQuaternion& q) {
  return MakeQuaternion(q.x(), q.y(), q.z(), q.w());
}

}  // namespace engine::physics_detail
