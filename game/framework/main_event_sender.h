#pragma once

#include "engine/core/behaviour.h"
#include "game/framework/main_enum_event.h"

namespace flockguard {

// Lets designers raise `event` without argument, e.g. from a button.
class MainEventSender : public engine::Behaviour {
  FG_REFLECTED(MainEventSender, engine::Behaviour)

 public:
  MainEnumEvent event = MainEnumEvent::NextLevel;

  void Send();
};

}  // namespace flockguard
