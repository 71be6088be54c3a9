#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/reflect/asset.h"

namespace flockguard {

class CameraStateSwitcher;

// One state of the rig: how fast it closes on its goal, where it sits from the target and how
// wide it sees. A state change blends the first two and tweens the third over transitionTime.
class CameraState : public engine::Asset {
  FG_REFLECTED(CameraState, engine::Asset)

 public:
  // Share of the remaining way covered per update, clamped to 0..1 when used.
  float smoothSpeed = 0.125f;
  // Seconds to blend into this state; 0 or less switches at once.
  float transitionTime = 1;
  float fov = 70;  // vertical, degrees
  engine::Vector3 offset{0, 0, 0};
  engine::Ref<CameraStateSwitcher> Controller;

  void Init(CameraStateSwitcher& controller) { Controller = &controller; }
  virtual void OnUpdate(float delta);
};

}  // namespace flockguard
