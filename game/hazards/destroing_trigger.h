#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// A volume that destroys whatever destroyable falls into it (the level's bottom, pits).
class DestroingTrigger final : public engine::Behaviour {
  FG_REFLECTED(DestroingTrigger, engine::Behaviour)

 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool hideByStart = true;
};

}  // namespace flockguard
