#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"
#include "game/units/destroyable.h"

namespace engine {
class Rigidbody;
class Template;
}  // namespace engine

namespace flockguard {

// An object that explodes when destroyed (a barrel), or, once the hand has taken it, when it
// hits a hostile unit. Explosions in range set each other off.
class Explodable final : public engine::Behaviour, public IDestroyable {
  FG_REFLECTED(Explodable, engine::Behaviour)

 public:
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  bool IsDestroy() const override { return isDestroy_; }
  void set_IsDestroy(bool destroyed) override { isDestroy_ = destroyed; }
  void WhenDestroy(DieType type) override;

  bool CanExplodeByUnit() const { return canExplodeByUnit_; }
  void SetCanExplodeByUnit(bool can) { canExplodeByUnit_ = can; }

  engine::Ref<engine::GameObject> explosionEffect;
  engine::CollisionMask explosionLayer;
  float explosionRadius = 3;
  float explosionForce = 50;

 private:
  engine::Ref<engine::Rigidbody> rb_;
  bool isDestroy_ = false;
  bool exploded_ = false;
  bool canExplodeByUnit_ = false;
};

}  // namespace flockguard
