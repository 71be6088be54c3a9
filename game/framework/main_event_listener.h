#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/framework/event_disposal.h"
#include "game/framework/main_enum_event.h"

namespace flockguard {

// Calls the designer-wired `callback` whenever `event` is raised without argument, while the
// component is active.
class MainEventListener : public engine::Behaviour {
  FG_REFLECTED(MainEventListener, engine::Behaviour)

 public:
  MainEnumEvent event = MainEnumEvent::NextLevel;
  engine::CallbackList callback;

  void OnEnable() override;
  void OnDisable() override;

 private:
  EventDisposal disposal_;
};

}  // namespace flockguard
