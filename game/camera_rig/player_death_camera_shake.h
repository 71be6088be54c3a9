#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/animation_curve.h"
#include "game/framework/event_disposal.h"

namespace flockguard {

// Shakes the virtual camera on its object with the noise gain of a curve over real seconds, so
// that a pause or slow motion does not stretch it. "StartShake" starts it over, "StopShake" and
// "EndGame" end it; the gain is 0 whenever no shake runs.
class PlayerDeathCameraShake final : public engine::Behaviour {
  FG_REFLECTED(PlayerDeathCameraShake, engine::Behaviour)

 public:
  engine::AnimationCurve ampliduteByRealTime;

  void StartShake();
  void StopShake();
  bool IsShaking() const { return shake_.has_value(); }

  void Awake() override;
  // Going inactive ends the routine: the gain must not stay where it was.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Shake();
  void SetGain(float gain);

  engine::Ref<engine::VirtualCamera> camera_;
  std::optional<engine::RoutineId> shake_;
  EventDisposal dispose_;
};

}  // namespace flockguard
