/*
 * Runs a guard's cycle of search, aim and shot. Each Update has CheckEnemies choose the target,
 * then either shoots at once or goes through LookToTarget, which turns the body, points the muzzle
 * and adds up timeToAttack while SeesTarget confirms the line. AttackTarget clears that time and
 * canAttack, and a delayed call sets canAttack again. TurnOffLogic ends the cycle by clearing
 * logicEnable, which Update tests first.
 */
#include "game/units/swat_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/line_renderer.h"
#include "game/units/scalable.h"
#include "game/units/swat_animations.h"
#include "game/units/unit.h"

namespace flockguard {
namespace {

constexpr const char* kAttackReady = "AttackReady";
constexpr float kFireLineHeight = 0.3f;

// `current` turned towards `target` by at most `maxRadians`, keeping its length.
engine::Vector3 TurnTowards(const engine::Vector3& current, const engine::Vector3& target,
                            float maxRadians) {
  const float length = engine::Magnitude(current);
  if (length == 0 || engine::Magnitude(target) == 0) return current;
  const engine::Vector3 from = current / length;
  const engine::Vector3 to = engine::Normalized(target);
  // Rounding can push the dot product of two unit vectors slightly outside -1 to 1, where acos
  // gives NaN; the clamp prevents that.
  const float angle = std::acos(std::clamp(engine::Dot(from, to), -1.0f, 1.0f));
  if (angle <= maxRadians) return to * length;
  engine::Vector3 axis = engine::Cross(from, to);
  // Straight behind: any axis across the direction will do.
  if (engine::Magnitude(axis) < 1e-6f) {
    axis = engine::Cross(from, engine::vec3::up);
    // The cross product with up vanishes as well when the direction is vertical, so right is tried
    // then.
    if (engine::Magnitude(axis) < 1e-6f) axis = engine::Cross(from, engine::vec3::right);
  }
  return engine::AngleAxis(maxRadians * engine::kRad2Deg, engine::Normalized(axis)) * current;
}

// The unit a collider belongs to: on its own object or else on a parent.
Unit* UnitOf(const engine::Collider& collider) {
  if (Unit* own = collider.GetComponent<Unit>()) return own;
  return collider.GetComponentInParent<Unit>();
}

}  // namespace

FG_DEFINE_TYPE(SwatUnit) {
  type.Field("animations", &SwatUnit::animations)
      .Field("scalable", &SwatUnit::scalable)
      .Field("fastAttack", &SwatUnit::fastAttack)
      .Field("attackRange", &SwatUnit::attackRange)
      .Field("timeBetweenAttacks", &SwatUnit::timeBetweenAttacks)
      .Field("guidanceSpeed", &SwatUnit::guidanceSpeed)
      .Field("enemyLayers", &SwatUnit::enemyLayers)
      .Field("weaponRb", &SwatUnit::weaponRb)
      .Field("firePoint", &SwatUnit::firePoint)
      .Field("fireLine", &SwatUnit::fireLine)
      .Field("canAttack", &SwatUnit::canAttack)
      .Field("logicEnable", &SwatUnit::logicEnable)
      .Field("onShot", &SwatUnit::onShot)
      .Method("TurnOffLogic", &SwatUnit::TurnOffLogic);
}

void SwatUnit::Start() {
  ShowFireLine(false);
  // Kinematic keeps the carried weapon out of the simulation until TurnOffLogic lets it drop.
  if (engine::Rigidbody* weapon = weaponRb.get()) weapon->set_isKinematic(true);
  if (Scalable* growth = scalable.get()) {
    // The listener holds a Ref and tests it, so a scale event raised after this guard is gone does
    // nothing.
    growth->onScaleMin.AddListener([self = engine::Ref<SwatUnit>(this)](const engine::Argument&) {
      if (SwatUnit* guard = self.get()) guard->TurnOffLogic();
    });
  }
  if (!firePoint && !fastAttack)
    engine::Log::Error("SwatUnit '{}' has no firePoint; it cannot aim", name());
}

void SwatUnit::Update() {
  if (!logicEnable) return;
  CheckEnemies();
  if (!target) return;
  if (fastAttack) {
    AttackTarget();
  } else {
    LookToTarget();
  }
}

void SwatUnit::TurnOffLogic() {
  logicEnable = false;
  if (engine::Rigidbody* weapon = weaponRb.get()) {
    // Detached first, so that the falling weapon no longer moves with the guard.
    weapon->transform().SetParent(nullptr);
    weapon->set_isKinematic(false);
  }
  ShowFireLine(false);
}

void SwatUnit::CheckEnemies() {
  // Searched anew every frame: a target that died or left is never kept.
  target.reset();
  if (engine::PhysicsWorld::HasCurrent()) {
    engine::PhysicsWorld::Current().OverlapSphere(transform().position(), attackRange, nearby_,
                                                  enemyLayers.value);
    for (const engine::Collider* collider : nearby_) {
      Unit* unit = UnitOf(*collider);
      // Dead bodies are passed over. The first living unit in the order of the search is taken,
      // which need not be the nearest.
      if (unit == nullptr || unit->IsDestroy()) continue;
      target = unit;
      break;
    }
  }
  if (!target) {
    ShowFireLine(false);
  } else if (!fastAttack) {
    ShowFireLine(true);
  }
}

void SwatUnit::LookToTarget() {
  engine::Transform& own = transform();
  const engine::Vector3 targetPosition = target->transform().position();
  // The turn is limited per frame: 0.2 radians per second over a frame of 0.02 s allows 0.004, so
  // a target 0.5 radians aside takes 125 frames, or 2.5 seconds.
  const engine::Vector3 turned = TurnTowards(own.forward(), targetPosition - own.position(),
                                             guidanceSpeed * engine::Time::deltaTime());
  own.set_rotation(engine::LookRotation(turned));

  engine::Transform* muzzle = firePoint.get();
  if (muzzle == nullptr) return;
  const float distance = engine::Distance(own.position(), targetPosition);
  muzzle->LookAt(targetPosition);

  if (SeesTarget(*muzzle, distance)) {
    // The time is not cleared when sight is lost or the target changes, so seen frames add up
    // across gaps: with 1.5 seconds needed, one second seen, a gap and another half second bring
    // the shot. It also runs on while canAttack is false, when AttackTarget returns early.
    timeToAttack += engine::Time::deltaTime();
    if (timeToAttack >= timeBetweenAttacks) AttackTarget();
    return;
  }
  if (engine::LineRenderer* line = fireLine.get()) {
    const float reach = std::min(distance, attackRange) / own.localScale().z -
                        (own.position().z - muzzle->position().z);
    line->SetPosition(1, engine::Vector3(0, kFireLineHeight, reach));
  }
}

bool SwatUnit::SeesTarget(const engine::Transform& muzzle, float distance) {
  if (!engine::PhysicsWorld::HasCurrent()) return false;
  const Unit* aimedAt = target.get();
  // Every hit along the ray is looked at, so another unit standing in front does not hide the
  // target. Colliders outside enemyLayers are not tested at all.
  for (const engine::RaycastHit& hit : engine::PhysicsWorld::Current().RaycastAll(
           muzzle.position(), muzzle.forward(), distance, enemyLayers.value)) {
    const engine::Collider* collider = hit.collider.get();
    if (collider != nullptr && UnitOf(*collider) == aimedAt) return true;
  }
  return false;
}

void SwatUnit::AttackTarget() {
  // Kept in a local because target is reset below, before the victim is told of the shot.
  Unit* victim = target.get();
  if (!canAttack || victim == nullptr) return;
  timeToAttack = 0;
  canAttack = false;
  if (SwatAnimations* shots = animations.get()) shots->SetShot();
  target.reset();
  onShot.Invoke();
  victim->WhenShot();
  Invoke(
      kAttackReady, [this] { canAttack = true; }, timeBetweenAttacks);
}

void SwatUnit::ShowFireLine(bool shown) {
  if (engine::LineRenderer* line = fireLine.get()) line->gameObject().SetActive(shown);
}

}  // namespace flockguard
