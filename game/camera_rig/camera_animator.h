#pragma once

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

// Plays a scripted camera animation while the rig's states stand still; the clip's last event
// calls EndAnimation, which hands the camera back to them.
class CameraAnimator final : public engine::Behaviour {
  FG_REFLECTED(CameraAnimator, engine::Behaviour)

 public:
  engine::Ref<engine::Animator> animator;
  bool disableOnCompletion = true;

  // Freezes the manager's states and plays `name` on layer 0 from its start; the animator is
  // not switched on here.
  void Play(const std::string& name, std::function<void()> endAction, bool needDisable);
  void EndAnimation();

 private:
  std::function<void()> endAction_;
};

}  // namespace flockguard
