#pragma once

#include "game/events/game_event_base.h"
#include "game/framework/void.h"

namespace flockguard {

// An event that carries nothing: something happened.
class VoidEvent : public GameEventBase<Void> {
  FG_REFLECTED(VoidEvent, engine::Asset)

 public:
  using GameEventBase<Void>::Invoke;
  void Invoke() { Invoke(Void{}); }
};

}  // namespace flockguard
