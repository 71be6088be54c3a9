#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"

namespace flockguard {

// Turns its collider into a trigger volume and tells apart who enters it: a unit of the enemy
// layers or of the friend layers.
class UnitTriggers final : public engine::Behaviour {
  FG_REFLECTED(UnitTriggers, engine::Behaviour)

 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::CollisionMask enemyLayers;
  engine::CollisionMask friendLayers;
  engine::CallbackList onFriendUnitTrigger;
  engine::CallbackList onEnemyUnitTrigger;

 private:
  engine::Ref<engine::Collider> col_;
};

}  // namespace flockguard
