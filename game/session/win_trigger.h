#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// The finish: every player unit that reaches it celebrates; the first one wins the level.
class WinTrigger final : public engine::Behaviour {
  FG_REFLECTED(WinTrigger, engine::Behaviour)

 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool isTriggered = false;
};

}  // namespace flockguard
