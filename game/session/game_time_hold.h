#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class Session;

// Stops the level's game time while its object is active, for the popups that stand over play
// (start, pause, settings, the tutorial prompt); time comes back as the level had it.
class GameTimeHold final : public engine::Behaviour {
  FG_REFLECTED(GameTimeHold, engine::Behaviour)

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The level held: a level loaded meanwhile must not be let go by this one.
  engine::Ref<Session> held_;
};

}  // namespace flockguard
