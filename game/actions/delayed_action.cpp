/*
 * Each fire starts its own timer, kept under a fresh number until the timer's callback removes it
 * and fires the action.
 */
#include "game/actions/delayed_action.h"

#include "engine/reflect/type_builder.h"
#include "engine/rx/observable.h"

namespace flockguard {

FG_DEFINE_TYPE(DelayedAction) {
  type.Field("_delay", &DelayedAction::delay).Field("_action", &DelayedAction::action);
}

DelayedAction::~DelayedAction() {
  // The callbacks capture `this`, so timers still waiting must be cancelled before the object
  // goes.
  for (const auto& [wait, timer] : pending_)
    timer.Dispose();
}

void DelayedAction::Fire() {
  const int wait = nextWait_++;
  pending_.emplace(wait, engine::Observable::Timer(delay).Subscribe([this, wait] {
    pending_.erase(wait);
    FireInner(action);
  }));
}

}  // namespace flockguard
