#pragma once

#include "game/events/game_event_base.h"

namespace flockguard {

// An event with a whole number; Invoke() sends the designer's `value`.
class IntEvent : public GameEventBase<int> {
  FG_REFLECTED(IntEvent, engine::Asset)

 public:
  int value = 0;

  using GameEventBase<int>::Invoke;
  void Invoke() { Invoke(value); }
};

}  // namespace flockguard
