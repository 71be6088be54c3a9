#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"

namespace engine {
class Collider;
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace flockguard {

class Scalable;
class SwatAnimations;
class Unit;

// An armed guard. It looks for a unit in range every frame, turns to it and aims along its fire
// line; once it has seen its target down the barrel for `timeBetweenAttacks` it shoots, then
// waits as long again before it can shoot anew. A fast guard shoots at once, without aiming.
// Shrunk to its minimum with the scale gun it drops its weapon for good.
class SwatUnit final : public engine::Behaviour {
  FG_REFLECTED(SwatUnit, engine::Behaviour)

 public:
  void Start() override;
  void Update() override;

  void TurnOffLogic();

  engine::Ref<SwatAnimations> animations;
  engine::Ref<Scalable> scalable;
  bool fastAttack = false;
  float attackRange = 5;
  float timeBetweenAttacks = 1.5f;
  float guidanceSpeed = 0.2f;  // radians per second
  engine::CollisionMask enemyLayers;
  engine::Ref<engine::Rigidbody> weaponRb;
  engine::Ref<engine::Transform> firePoint;
  engine::Ref<engine::LineRenderer> fireLine;
  engine::Ref<Unit> target;
  bool canAttack = true;
  bool logicEnable = true;
  float timeToAttack = 0;
  // Raised on every shot, for its sound and effects.
  engine::CallbackList onShot;

 private:
  void CheckEnemies();
  void LookToTarget();
  void AttackTarget();
  void ShowFireLine(bool shown);
  bool SeesTarget(const engine::Transform& muzzle, float distance);

  std::vector<engine::Collider*> nearby_;  // reused by every search
};

}  // namespace flockguard
