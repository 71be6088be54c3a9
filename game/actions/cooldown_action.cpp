#include "game/actions/cooldown_action.h"

#include "engine/reflect/type_builder.h"
#include "engine/rx/observable.h"

namespace flockguard {

FG_DEFINE_TYPE(CooldownAction) {
  type.Field("Delay", &CooldownAction::delay).Field("_action", &CooldownAction::action);
}

void CooldownAction::Fire() {
  if (isInCooldown_) return;
  // In cooldown before the action runs, so that an action firing this one again is ignored.
  isInCooldown_ = true;
  // Out of cooldown, the last timer has fired: clearing drops nothing pending.
  timers_.Clear();
  engine::Observable::Timer(delay).Subscribe([this] { isInCooldown_ = false; }).AddTo(timers_);
  FireInner(action);
}

}  // namespace flockguard
