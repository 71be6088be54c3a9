#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/triggers/mono_trigger.h"

namespace flockguard {

// Fires several triggers' actions at once, in list order.
class TriggerGroup : public engine::Behaviour {
  FG_REFLECTED(TriggerGroup, engine::Behaviour)

 public:
  void FireAll() const;
  // Lists every trigger on its object and below, inactive ones too, in hierarchy order.
  void Reset();

  std::vector<engine::Ref<MonoTrigger>> triggers;
};

}  // namespace flockguard
