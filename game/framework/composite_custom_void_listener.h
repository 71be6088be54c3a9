#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/framework/event_disposal.h"
#include "game/framework/event_record.h"

namespace flockguard {

// Hears several events without argument, each record's callback under its own name, while the
// component is active.
class CompositeCustomVoidListener : public engine::Behaviour {
  FG_REFLECTED(CompositeCustomVoidListener, engine::Behaviour)

 public:
  std::vector<EventRecord> events;

  void OnEnable() override;
  void OnDisable() override;

 private:
  EventDisposal disposal_;
};

}  // namespace flockguard
