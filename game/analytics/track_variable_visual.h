#pragma once

#include "engine/core/behaviour.h"
#include "game/analytics/tracking_variable.h"
#include "game/framework/dispose_container.h"

namespace flockguard {

struct VariableData;

// Shows one tracked variable (current, largest, total of rises) in the Text of its object, and
// every change of it while enabled.
class TrackVariableVisual final : public engine::Behaviour {
  FG_REFLECTED(TrackVariableVisual, engine::Behaviour)

 public:
  TrackingVariable variable;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Show(const VariableData& data);

  DisposeContainer listening_;
};

}  // namespace flockguard
