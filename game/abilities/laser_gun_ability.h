#pragma once

#include "engine/core/ref.h"
#include "game/abilities/ability.h"

namespace flockguard {

class LaserBeam;

// The laser gun: while in use with charge left it destroys what the pointer rests on, every
// frame, and stretches its blade out to the target.
class LaserGunAbility final : public Ability {
  FG_REFLECTED(LaserGunAbility, Ability)

 public:
  void Start() override;

  void MousePointDownMove() override;
  void MousePointDragMove() override;
  void MousePointUpMove() override;
  void DeltaDownMove() override;
  void DeltaUpMove() override;

  engine::Ref<LaserBeam> laserEffect;
  // Stretched along its local z to reach the target.
  engine::Ref<engine::GameObject> slicer;

 private:
  void HideBlade();
  void HideBeam();
};

}  // namespace flockguard
