#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/virtual_camera.h"
#include "game/framework/event_disposal.h"

namespace flockguard {

// Points the virtual camera on its object at the player when "SetPlayer" names one. The event
// carries the player's object (an engine::Ref<engine::GameObject>).
class VirtualCameraPlayerTargetSetter final : public engine::Behaviour {
  FG_REFLECTED(VirtualCameraPlayerTargetSetter, engine::Behaviour)

 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::VirtualCamera> camera_;
  EventDisposal dispose_;
};

}  // namespace flockguard
