/*
 * Works out the heading from the object to a point and tweens the yaw there. The handle of the
 * latest turn is kept in turn_, so that the next call can replace it.
 */
#include "game/camera_rig/camera_rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraRotator) {
  type.Field("_speed", &CameraRotator::speed).Field("_ease", &CameraRotator::ease);
}

void CameraRotator::RotateTowards(const engine::Vector3& point) {
  const engine::Vector3 toPoint = point - transform().position();
  // Squared horizontal distance: closer than about 0.00001 units, the yaw would be arbitrary.
  if (!engine::IsFinite(toPoint) || toPoint.x * toPoint.x + toPoint.z * toPoint.z < 1e-10f) return;
  const float yaw = engine::EulerAngles(engine::LookRotation(toPoint)).y;
  const engine::Vector3 current = transform().eulerAngles();
  const engine::Vector3 wanted(current.x, yaw, current.z);
  if (wanted == current) return;
  // Only this rotator's own turn is replaced: a move tween on the same object keeps running.
  turn_.Kill();
  // A frame of 0.02 s and speed 10 give a turn of 0.2 s, so calls made every frame replace it long
  // before it ends.
  turn_ = engine::DORotate(transform(), wanted, engine::Time::deltaTime() * speed);
  turn_.SetEase(ease);
}

}  // namespace flockguard
