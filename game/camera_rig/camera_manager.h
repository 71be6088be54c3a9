#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "game/camera_rig/camera_mode.h"

namespace flockguard {

class CameraAnimator;
class CameraHolder;
class CameraMover;
class CameraRotator;
class CameraStateSwitcher;

// The scene's camera rig: what it follows and when it updates its states. Paused play (as
// RigPlayState tells) updates nothing.
class CameraManager final : public engine::Behaviour {
  FG_REFLECTED(CameraManager, engine::Behaviour)

 public:
  // The manager that became active last; null once it is gone.
  static CameraManager* Instance() { return instance_.get(); }

  engine::Ref<CameraHolder> holder;
  engine::Ref<CameraStateSwitcher> stateSwitcher;
  engine::Ref<CameraMover> mover;
  engine::Ref<CameraRotator> rotator;
  engine::Ref<CameraAnimator> animator;
  CameraMode mode = CameraMode::Placement;

  CameraHolder* Holder() const { return holder.get(); }
  CameraStateSwitcher* States() const { return stateSwitcher.get(); }
  CameraMover* Mover() const { return mover.get(); }
  CameraRotator* Rotator() const { return rotator.get(); }
  CameraAnimator* CameraAnimation() const { return animator.get(); }
  engine::GameObject* TargetObject() const { return targetObject_.get(); }
  engine::Rigidbody* TargetBody() const { return targetBody_.get(); }

  // In PhysicsBody mode an object with a rigid body is followed through that body.
  void SetTarget(engine::GameObject& target);
  // In Placement mode the body is followed through its object.
  void SetTarget(engine::Rigidbody& target);
  // The followed object's position, else the followed body's, else the origin.
  engine::Vector3 GetTargetPosition() const;

  void OnEnable() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  static inline engine::Ref<CameraManager> instance_;

  engine::Ref<engine::GameObject> targetObject_;
  engine::Ref<engine::Rigidbody> targetBody_;
};

}  // namespace flockguard
