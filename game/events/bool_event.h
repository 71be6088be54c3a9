#pragma once

#include "game/events/game_event_base.h"

namespace flockguard {

// An event with a flag; Invoke() sends the designer's `value`.
class BoolEvent : public GameEventBase<bool> {
  FG_REFLECTED(BoolEvent, engine::Asset)

 public:
  bool value = false;

  using GameEventBase<bool>::Invoke;
  void Invoke() { Invoke(value); }
};

}  // namespace flockguard
