#pragma once

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_handle.h"
#include "game/camera_rig/move_type.h"

namespace flockguard {

// A camera follower apart from the rig: while play runs it takes some coordinates of its target
// (by MoveType, less the offsets) and turns its first child to face a look target. It keeps the
// pose it had when first active, so that ClearParameters can put everything back.
class FollowTarget final : public engine::Behaviour {
  FG_REFLECTED(FollowTarget, engine::Behaviour)

 public:
  bool lookAt = false;
  engine::Ref<engine::Transform> lookAtTarget;
  engine::Ref<engine::Transform> target;
  MoveType moveType = MoveType::OnlyZ;
  float yOffset = -1;
  float xOffset = -1;
  float zOffset = 0;
  float cameraSpeed = 0.2f;
  engine::Ref<engine::Camera> inCamera;
  engine::Ref<engine::Animator> endAnimation;

  void SetParametersATStart();
  void ClearParameters();
  // Switches the end animation's controller off.
  void AAAAASTOP();

  void Awake() override;
  void Update() override;

 private:
  struct LocalPose {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
  };
  engine::Vector3 Followed(const engine::Vector3& from, const engine::Vector3& goal) const;
  engine::Transform* FirstChild() const;
  engine::Transform* SecondChild() const;

  float startFoV_ = 60;
  engine::Vector3 startPosition1_{0, 0, 0};
  engine::Quaternion startRotation1_{1, 0, 0, 0};
  LocalPose start2_, start3_;
  engine::TweenHandle move_, turn_;
};

}  // namespace flockguard
