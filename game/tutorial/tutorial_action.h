#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// One step of a tutorial scene. Steps are chained in the scene through their events; starting a
// step makes it wait for its condition.
class TutorialAction : public engine::Behaviour {
  FG_REFLECTED(TutorialAction, engine::Behaviour)

 public:
  virtual void StartActions() = 0;

 protected:
  TutorialAction() = default;
};

}  // namespace flockguard
