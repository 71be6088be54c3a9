#pragma once

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// The designer's hooks of a damageable.
struct DamageableEvents {
  FG_RECORD(DamageableEvents)

  engine::CallbackList onDead;
  engine::CallbackList onTakeDamage;
  engine::CallbackList onHeal;
};

}  // namespace flockguard
