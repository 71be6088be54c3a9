#pragma once

#include "game/abilities/ability.h"

namespace flockguard {

// The scale gun: while the pointer rests on a Scalable it changes its scale by scaleStrange
// every frame (a negative value shrinks). Press and release are the shared ones.
class ScaleGunAbility final : public Ability {
  FG_REFLECTED(ScaleGunAbility, Ability)

 public:
  void MousePointDragMove() override;

  float scaleStrange = 0.05f;
};

}  // namespace flockguard
