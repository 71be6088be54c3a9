#pragma once

#include "engine/core/transform.h"
#include "game/pools/pool_in_game.h"

namespace flockguard {

// A pool of plain scene objects, made when the component is created.
class TransformPool final : public PoolInGame<engine::Transform> {
  FG_REFLECTED(TransformPool, BasePool)

 public:
  void Awake() override { Initialize(); }
  // For designer-wired events: takes a copy and leaves it where it waits.
  void Take() { GetObject(); }
};

}  // namespace flockguard
