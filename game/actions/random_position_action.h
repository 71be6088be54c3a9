#pragma once

#include "engine/math/math.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Moves `_target` (its own object when none is set) to a local position drawn per axis between
// `_positionMin` and `_positionMax`, from the world's seeded generator.
class RandomPositionAction : public ActionBase {
  FG_REFLECTED(RandomPositionAction, ActionBase)

 public:
  void Awake() override;
  void Fire() override;

  engine::Ref<engine::GameObject> target;
  engine::Vector3 positionMin{0, 0, 0};
  engine::Vector3 positionMax{1, 1, 1};
};

}  // namespace flockguard
