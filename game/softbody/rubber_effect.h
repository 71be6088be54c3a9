#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace flockguard {

// A bone that trails its animated pose like rubber: each frame, after animation, it lags behind
// where the animation put it, by at most `maxTranslation` and `maxRotationDegrees`.
class RubberEffect final : public engine::Behaviour {
  FG_REFLECTED(RubberEffect, engine::Behaviour)

 public:
  void Awake() override;
  void LateUpdate() override;

  float bounceFactor = 20;
  float wobbleFactor = 10;
  float maxTranslation = 0.05f;
  float maxRotationDegrees = 5;

 private:
  engine::Vector3 oldBoneWorldPosition{0, 0, 0};
  engine::Quaternion oldBoneWorldRotation = engine::kIdentityRotation;
};

}  // namespace flockguard
