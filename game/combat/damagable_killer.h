#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class Damageable;

// Kills each damageable of its list that still exists, unless it is immortal.
class DamagableKiller final : public engine::Behaviour {
  FG_REFLECTED(DamagableKiller, engine::Behaviour)

 public:
  void Kill();

  std::vector<engine::Ref<Damageable>> damagablesToKill;
};

}  // namespace flockguard
