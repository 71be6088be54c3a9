/*
 * Keeps the rig's follow target and drives the state switcher, once per frame or once per physics
 * step depending on the mode. Each SetTarget stores either an object or a body and clears the
 * other, so GetTargetPosition has a single source to read. The two update methods test the mode in
 * opposite ways, so the states are never advanced by both under the same mode.
 */
#include "game/camera_rig/camera_manager.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "game/camera_rig/camera_animator.h"
#include "game/camera_rig/camera_holder.h"
#include "game/camera_rig/camera_mover.h"
#include "game/camera_rig/camera_rotator.h"
#include "game/camera_rig/camera_state_switcher.h"
#include "game/camera_rig/rig_play_state.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraManager) {
  type.Field("_holder", &CameraManager::holder)
      .Field("_stateSwitcher", &CameraManager::stateSwitcher)
      .Field("_mover", &CameraManager::mover)
      .Field("_rotator", &CameraManager::rotator)
      .Field("_animator", &CameraManager::animator)
      .Field("_mode", &CameraManager::mode)
      .Field("_targetObject", &CameraManager::targetObject_)
      .Field("_targetBody", &CameraManager::targetBody_);
}

void CameraManager::OnEnable() {
  instance_ = this;
}

void CameraManager::SetTarget(engine::GameObject& target) {
  // The body stays null outside PhysicsBody mode, and also when the object has none; in both cases
  // the object itself is followed.
  engine::Rigidbody* body =
      mode == CameraMode::PhysicsBody ? target.GetComponent<engine::Rigidbody>() : nullptr;
  if (body != nullptr) {
    targetBody_ = body;
    targetObject_ = nullptr;
  } else {
    targetObject_ = &target;
    targetBody_ = nullptr;
  }
}

void CameraManager::SetTarget(engine::Rigidbody& target) {
  if (mode == CameraMode::PhysicsBody) {
    targetBody_ = &target;
    targetObject_ = nullptr;
  } else {
    targetObject_ = &target.gameObject();
    targetBody_ = nullptr;
  }
}

engine::Vector3 CameraManager::GetTargetPosition() const {
  if (const engine::GameObject* object = targetObject_.get()) return object->transform().position();
  if (const engine::Rigidbody* body = targetBody_.get()) return body->position();
  return engine::Vector3(0);
}

void CameraManager::LateUpdate() {
  if (RigPlayState::IsPaused() || mode == CameraMode::PhysicsBody) return;
  if (CameraStateSwitcher* switcher = States()) switcher->UpdateState(engine::Time::deltaTime());
}

void CameraManager::FixedUpdate() {
  if (RigPlayState::IsPaused() || mode != CameraMode::PhysicsBody) return;
  if (CameraStateSwitcher* switcher = States()) {
    // Passes the fixed step, not the frame time, so that the states advance in step with the body
    // they follow.
    switcher->UpdateState(engine::Time::fixedDeltaTime());
  }
}

}  // namespace flockguard
