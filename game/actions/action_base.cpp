/*
 * Puts Fire within reach of reflection and gives actions a shared way to pass a fire on. The base
 * Fire only warns, while FireInner looks its reference up at each call and goes through the
 * virtual Fire.
 */
#include "game/actions/action_base.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ActionBase) {
  type.Method("Fire", &ActionBase::Fire);
}

void ActionBase::Fire() {
  engine::Log::Warning("Override ActionBase!");
}

void ActionBase::FireInner(const engine::Ref<ActionBase>& action) const {
  if (ActionBase* inner = action.get()) {
    inner->Fire();
  } else {
    engine::Log::Warning("{} on '{}': its action is not set or is gone", GetType().name(),
                         gameObject().name());
  }
}

}  // namespace flockguard
