#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace flockguard {

// Raises the designer-wired `onStart` when its object starts: an effect copied into the level
// plays its sound and vibration this way.
class StartEvent final : public engine::Behaviour {
  FG_REFLECTED(StartEvent, engine::Behaviour)

 public:
  void Start() override;

  engine::CallbackList onStart;
};

}  // namespace flockguard
