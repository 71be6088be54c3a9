#pragma once

#include <map>

#include "engine/rx/disposable.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Fires its action `_delay` seconds of game time after each fire; several fires wait side by
// side. Destroying it drops the waits, so a destroyed action is never called back.
class DelayedAction : public ActionBase {
  FG_REFLECTED(DelayedAction, ActionBase)

 public:
  DelayedAction() = default;
  DelayedAction(const DelayedAction&) = delete;
  DelayedAction& operator=(const DelayedAction&) = delete;
  ~DelayedAction() override;

  void Fire() override;

  float delay = 1;
  engine::Ref<ActionBase> action;

 private:
  // By fire, so that each wait forgets itself when it is over.
  std::map<int, engine::Disposable> pending_;
  int nextWait_ = 0;
};

}  // namespace flockguard
