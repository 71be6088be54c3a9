/*
 * Walks a unit along the level path, lets it chase and kill units around it, and turns it into a
 * body when it dies. Each frame Update settles it on the ground, has CheckUnitsAround pick a
 * target or takes the next path point, and ends in RunToTarget, which asks the rigidbody for the
 * move. Positions are read through CurrentPosition, because the rigidbody carries out a requested
 * move only later. WhenDestroy and WhenShot both end in Die, which marks the unit dead, announces
 * it and disables the component.
 */
#include "game/units/unit.h"

#include <utility>

#include <algorithm>
#include <cmath>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/units/path_controller.h"
#include "game/units/scalable.h"
#include "game/units/session_units.h"
#include "game/units/unit_animations.h"
#include "game/units/unit_info.h"
#include "game/units/visual.h"
#include "game/units/wolf_killer.h"

namespace flockguard {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kDieParticleSeconds = 2;
// How high a unit on the ground steps up onto the ground ahead of it.
constexpr float kStepHeight = 0.5f;
// A falling unit slower than this, up or down, with ground under it has landed.
constexpr float kLandingSpeed = 0.5f;

// Gives the cause recorded for each type of death; the last return covers a value outside the four
// cases. WhenShot does not come through here, since it names its own cause.
DeathCause CauseOf(DieType type) {
  switch (type) {
    case DieType::LaserOrExplosion:
      return DeathCause::Burnt;
    case DieType::EnemyUnit:
      return DeathCause::Caught;
    case DieType::Traps:
      return DeathCause::Cut;
    case DieType::Destroy:
      return DeathCause::Fell;
  }
  return DeathCause::Caught;
}

}  // namespace

FG_DEFINE_TYPE(Unit) {
  type.Field("unitInfo", &Unit::unitInfo)
      .Field("anim", &Unit::anim)
      .Field("groundLayer", &Unit::groundLayer)
      .Field("groundCheck", &Unit::groundCheck)
      .Field("groundCheckDistance", &Unit::groundCheckDistance)
      .Field("render", &Unit::render)
      .Field("burntMaterial", &Unit::burntMaterial)
      .Field("dieParticle", &Unit::dieParticle)
      .Field("dieParticleOffsetY", &Unit::dieParticleOffsetY)
      .Field("visual", &Unit::visual)
      .Field("scalable", &Unit::scalable)
      .Field("onDie", &Unit::onDie)
      .Property("IsDestroy", &Unit::IsDestroy, &Unit::set_IsDestroy)
      .Method("Catch", &Unit::Catch)
      .Method("Uncatch", &Unit::Uncatch)
      .Method("SetWin", &Unit::SetWin)
      .Method("SetSpeedByScale", &Unit::SetSpeedByScale)
      .Method("Vanish", &Unit::Vanish);
}

Unit::Unit() = default;

void Unit::Awake() {
  rb_ = GetComponent<engine::Rigidbody>();
  collider_ = GetComponent<engine::Collider>();
}

void Unit::Start() {
  targetPos_ = transform().position();
  if (!rb_) engine::Log::Error("Unit '{}' has no Rigidbody on its object; it cannot walk", name());

  path_ = PathController::Instance();

  SetSpeedByScale();
  if (Scalable* growth = scalable.get()) {
    // The Ref is tested when the event comes, so a scale change after this unit is gone does
    // nothing.
    growth->onScaleChange.AddListener([self = engine::Ref<Unit>(this)](const engine::Argument&) {
      if (Unit* unit = self.get()) unit->SetSpeedByScale();
    });
  }
  SetUnitProperties(unitInfo);

  const engine::Transform* nearest =
      path_ ? path_->GetNearestPoint(transform().position()) : nullptr;
  if (nearest != nullptr) {
    // Taken at the first frame that moves: a unit started while game time stands still (made
    // during a popup or with the app away) must set off from where play resumes it.
    startTarget_ = nearest->position();
  } else {
    engine::Log::Error("Unit '{}' found no level path with points{}; it stands where it is", name(),
                       path_ ? "" : " (there is no PathController)");
  }
}

void Unit::Update() {
  engine::Rigidbody* body = rb_.get();
  // A held unit, or one without a body or a kind, only keeps its falling animation up to date. The
  // steps further down use rb_ and unitInfo without testing them, so they depend on this return.
  if (body == nullptr || held_ || !unitInfo) {
    if (UnitAnimations* animations = anim.get()) animations->SetFalling(!GroundCheck());
    return;
  }
  // While game time stands still (a popup, the app in the background) nothing moves, lands or
  // attacks: a unit must resume exactly where it stopped.
  if (engine::Time::deltaTime() <= 0) return;
  // The exchange empties startTarget_, so the starting point is applied once and later targets are
  // not overwritten.
  if (startTarget_) SetTargetPos(*std::exchange(startTarget_, std::nullopt));
  const std::optional<float> ground = GroundBelow(CurrentPosition());
  if (UnitAnimations* animations = anim.get()) animations->SetFalling(!ground);
  FollowGround(*body, ground);
  const UnitInfo& info = *unitInfo;

  // While a target is held the enemy search rests, so targetPos_ stays where that enemy was found.
  // The friend search runs every frame; with both flags set it comes last and its result stands.
  if (info.checkEnemies && !unitTarget_) CheckUnitsAround(info.enemyLayer.value);
  if (info.checkFriends) CheckUnitsAround(info.friendLayer.value);

  // Measured to targetPos_, which serves both for the place of a chased unit and for a point of
  // the path.
  const float distance = engine::Distance(CurrentPosition(), targetPos_);
  if (Unit* target = unitTarget_.get()) {
    if (distance <= info.attackDistance) {
      if (UnitAnimations* animations = anim.get()) animations->SetAttack();
      unitTarget_.reset();
      target->WhenDestroy(DieType::EnemyUnit);
      // A unit that took itself for its target (its own layer searched) is dead now.
      if (!isActiveAndEnabled()) return;
    }
  } else if (distance < info.stoppingDistance && path_) {
    const engine::Vector3 next = path_->GetNextPointInRadius(targetPos_);
    if (next != targetPos_) SetTargetPos(next);
  }

  // Measured again, because targetPos_ may have moved on to the next path point just above.
  if (engine::Distance(CurrentPosition(), targetPos_) > info.stoppingDistance) RunToTarget();
}

void Unit::OnDestroy() {
  // The turn runs as a tween on this transform, so it must end with the unit. The manager may
  // already be gone during teardown.
  if (engine::TweenManager::HasCurrent()) engine::TweenManager::Current().Kill(transform(), false);
}

void Unit::WhenDestroy(DieType type) {
  Die(type, CauseOf(type));
}

void Unit::WhenShot() {
  // Die spares a player unit from LaserOrExplosion, so a shot reaches it as EnemyUnit. Other units
  // take LaserOrExplosion and so get the burnt material; in both cases the cause is Shot.
  Die(IsPlayerUnit() ? DieType::EnemyUnit : DieType::LaserOrExplosion, DeathCause::Shot);
}

void Unit::Vanish() {
  engine::Destroy(&gameObject());
}

void Unit::Die(DieType type, DeathCause cause) {
  // Read before the switch can set isDestroy_, so that a first death can be told from a later hit.
  const bool wasDead = isDestroy_;
  switch (type) {
    case DieType::LaserOrExplosion:
      // Player units survive this type, and Traps below: isDestroy_ stays as it was, and a living
      // unit leaves Die at the test after the switch.
      if (IsPlayerUnit()) break;
      if (engine::Renderer* body = render.get()) body->set_sharedMaterial(burntMaterial);
      isDestroy_ = true;
      break;
    case DieType::EnemyUnit:
      isDestroy_ = true;
      break;
    case DieType::Traps:
      if (!IsPlayerUnit()) isDestroy_ = true;
      break;
    case DieType::Destroy:
      isDestroy_ = true;
      // The rest of Die still uses this object, so it relies on the removal not happening within
      // this call.
      engine::Destroy(&gameObject());
      break;
  }
  if (!isDestroy_) return;
  // A body hit again (a laser held on it hits every frame) keeps the cause it died of, and its
  // death is shown, heard and counted once.
  if (!wasDead) {
    // Must precede onDie, whose listener in SessionUnits reads the cause. That listener also drops
    // the unit from the list, for which isDestroy_ has to be set already.
    deathCause_ = cause;
    SpawnDieParticle();
    if (UnitAnimations* animations = anim.get()) animations->SetDeath();
    onDie.Invoke();
    if (!IsPlayerUnit()) {
      if (WolfKiller* killer = WolfKiller::Instance()) killer->KillWolf();
    }
  }

  // A body lying on the ground stays where it is; one in the air falls on.
  const bool grounded = GroundCheck();
  // Drops a step requested earlier in the frame, which would otherwise still move the body.
  StopWalking();
  if (engine::Rigidbody* body = rb_.get()) body->set_isKinematic(grounded);
  if (auto* collider = GetComponentInChildren<engine::Collider>()) collider->set_enabled(!grounded);
  // Ends the calls to Update; the one that may be running checks isActiveAndEnabled after its
  // attack for this reason.
  set_enabled(false);
}

void Unit::Catch() {
  // Keeps Update from walking the unit or changing its kinematic state while it is held.
  held_ = true;
  StopWalking();
  if (engine::Rigidbody* body = rb_.get()) body->set_isKinematic(true);
}

void Unit::Uncatch() {
  held_ = false;
  StopWalking();
  // The unit is released as a falling one; FollowGround makes it kinematic again once it has
  // ground below and has slowed down.
  if (engine::Rigidbody* body = rb_.get()) body->set_isKinematic(false);
}

void Unit::SetWin() {
  if (UnitAnimations* animations = anim.get()) animations->SetWin();
  if (Visual* face = visual.get()) face->SetSmile();
}

void Unit::SetUnitProperties(std::shared_ptr<UnitInfo> info) {
  if (!info) {
    engine::Log::Error("Unit '{}' has no unitInfo; it keeps standing without a kind", name());
    return;
  }
  unitInfo = std::move(info);
  speed_ = unitInfo->speed;

  const int layer = engine::LayerMask::NameToLayer(unitInfo->friendLayerName);
  // A negative number means that no layer has this name; the unit then keeps the layer it had.
  if (layer >= 0) {
    gameObject().set_layer(layer);
  } else {
    engine::Log::Error(
        "Unit '{}': FriendLayerName '{}' of UnitInfo '{}' names no layer; the unit "
        "stays on layer {}",
        name(), unitInfo->friendLayerName, unitInfo->path(), gameObject().layer());
  }

  if (unitInfo->unitMaterial) {
    if (auto* look = GetComponentInChildren<engine::Renderer>(true))
      look->set_sharedMaterial(unitInfo->unitMaterial);
  }

  // Comes after unitInfo is set, because SetPlayerUnit asks IsPlayerUnit. Called again after a
  // change of kind, it takes a listed unit that is no longer a player unit off the list.
  if (SessionUnits* units = SessionUnits::Instance()) units->SetPlayerUnit(*this);
}

void Unit::SetSpeedByScale() {
  // Taller units are faster in proportion: a y scale of 2 with a kind's speed of 3 gives 6.
  if (unitInfo) speed_ = transform().localScale().y * unitInfo->speed;
}

bool Unit::IsPlayerUnit() const {
  return unitInfo && unitInfo->isPlayerUnit;
}

bool Unit::GroundCheck() const {
  if (!engine::PhysicsWorld::HasCurrent()) return false;
  const engine::Transform* centre = groundCheck.get();
  // Without a groundCheck transform the unit's own position is the centre of the sphere.
  const engine::Vector3 point = centre != nullptr ? centre->position() : transform().position();
  return engine::PhysicsWorld::Current().CheckSphere(point, groundCheckDistance, groundLayer.value);
}

std::optional<float> Unit::GroundBelow(const engine::Vector3& point) const {
  if (!engine::PhysicsWorld::HasCurrent()) return std::nullopt;
  engine::RaycastHit hit;
  // The ray starts kStepHeight above the point and ends groundCheckDistance below it, so ground
  // slightly higher is found too. With a check distance of 0.2 it is 0.7 long, and a step 0.3 high
  // is hit after 0.2.
  if (engine::PhysicsWorld::Current().Raycast(point + engine::Vector3(0, kStepHeight, 0),
                                              engine::Vector3(0, -1, 0), &hit,
                                              kStepHeight + groundCheckDistance, groundLayer.value,
                                              engine::QueryTriggerInteraction::Ignore))
    return hit.point.y;
  // Past an edge, a unit whose feet still touch the ground stands on at its height.
  if (GroundCheck()) return point.y;
  return std::nullopt;
}

void Unit::FollowGround(engine::Rigidbody& body, std::optional<float> ground) {
  if (ground) groundHeight_ = *ground;
  // A unit is kinematic on the ground and dynamic in the air, and groundHeight_ is the height
  // RunToTarget walks at. The speed test keeps a thrown unit from being pinned as it passes the
  // ground: at 3 downwards it stays dynamic, at 0.2 it has landed.
  if (body.isKinematic()) {
    if (!ground) body.set_isKinematic(false);
  } else if (ground && std::fabs(body.velocity().y) < kLandingSpeed) {
    body.set_isKinematic(true);
  }
}

bool Unit::Blocked(const engine::Vector3& point) {
  const engine::Collider* own = collider_.get();
  if (own == nullptr || !engine::PhysicsWorld::HasCurrent()) return false;
  const engine::Bounds box = own->bounds();
  // The smaller horizontal half size is used, so extents of 0.4 and 0.7 give a radius of 0.4.
  const float radius = std::min(box.extents.x, box.extents.z);
  // Other units are no obstacles, and the ground is followed, not met.
  const int layer = gameObject().layer();
  // Starts from the layers this one collides with and removes ground, own, friend and enemy
  // layers. With 0b1111 colliding, ground 0b0001, own and friends 0b0010 and enemies 0b0100, only
  // 0b1000 remains.
  const std::uint32_t obstacles =
      engine::LayerMask::settings().collides[static_cast<std::size_t>(layer)] &
      ~(groundLayer.value | 1u << layer | unitInfo->friendLayer.value | unitInfo->enemyLayer.value);
  // The sphere is placed where the collider's centre would be after the step, not where it is now.
  engine::PhysicsWorld::Current().OverlapSphere(box.center + (point - CurrentPosition()), radius,
                                                nearby_, obstacles,
                                                engine::QueryTriggerInteraction::Ignore);
  for (const engine::Collider* collider : nearby_) {
    const engine::Rigidbody* body = collider->attachedRigidbody();
    // A dynamic body does not block the way; fixed colliders and kinematic bodies do, unless they
    // belong to a unit.
    if (body != nullptr && !body->isKinematic()) continue;
    if (collider->GetComponentInParent<Unit>() == nullptr) return true;
  }
  return false;
}

void Unit::SetTargetPos(const engine::Vector3& point) {
  const engine::Vector3 position = CurrentPosition();
  // The target takes the unit's present height, which keeps the turn level.
  const engine::Vector3 target(point.x, position.y, point.z);
  // Searches repeat every frame: the same target keeps the turn already under way.
  if (target == targetPos_ && turn_.IsActive()) return;
  targetPos_ = target;
  // The old turn ends first, or two tweens would drive the same rotation.
  turn_.Kill();
  const engine::Vector3 facing = targetPos_ - position;
  // A zero vector has no direction to look in, so the unit keeps its rotation.
  if (facing == engine::vec3::zero || !engine::TweenManager::HasCurrent()) return;
  turn_ = engine::DORotateQuaternion(transform(), engine::LookRotation(facing), kTurnSeconds);
}

void Unit::RunToTarget() {
  // MoveTowards does not overshoot: speed 3 over 0.02 s moves at most 0.06, and less when the
  // target is nearer.
  engine::Vector3 next =
      engine::MoveTowards(CurrentPosition(), targetPos_, speed_ * engine::Time::deltaTime());
  if (rb_->isKinematic()) {
    // No gravity acts on a kinematic body, so its height has to be set here from the ground found
    // this frame.
    next.y = groundHeight_;
    if (Blocked(next)) return;
  }
  rb_->MovePosition(next);
  pendingMove_ = next;
  pendingMoveFixedTime_ = engine::Time::fixedTime();
  hasPendingMove_ = true;
}

void Unit::StopWalking() {
  // Cleared together with the body's request; otherwise CurrentPosition would go on reporting a
  // step that was cancelled.
  hasPendingMove_ = false;
  if (engine::Rigidbody* body = rb_.get()) body->CancelMove();
}

void Unit::CheckUnitsAround(std::uint32_t mask) {
  if (!engine::PhysicsWorld::HasCurrent()) return;
  // Blocked fills the same nearby_ buffer, so its contents hold only until the next search;
  // nothing called in the loop below searches again.
  engine::PhysicsWorld::Current().OverlapSphere(CurrentPosition(), unitInfo->checkDistance, nearby_,
                                                mask);
  for (engine::Collider* collider : nearby_) {
    Unit* found = collider->GetComponentInParent<Unit>();
    if (found != nullptr && !found->IsDestroy()) {
      unitTarget_ = found;
      SetTargetPos(found->transform().position());
      return;
    }
  }
  // Reached when no living unit was found, so an earlier target is given up and Update goes back
  // to the path.
  unitTarget_.reset();
}

void Unit::SpawnDieParticle() {
  if (!dieParticle) return;
  engine::GameObject* effect = engine::Instantiate(
      *dieParticle, transform().position() + dieParticleOffsetY, engine::kIdentityRotation);
  if (effect == nullptr) return;
  if (const engine::Camera* camera = engine::Camera::main())
    effect->transform().LookAt(camera->transform().position());
  // The effect is an object of its own and outlasts a unit that is removed at once, so it gets its
  // own end after two seconds.
  engine::Destroy(effect, kDieParticleSeconds);
}

engine::Vector3 Unit::CurrentPosition() const {
  // Several frames can pass within one physics step, while the body still reports its old
  // position. Until fixedTime changes, the requested position is the current one, so steps add up:
  // two frames of 0.06 ask for 0.12 instead of 0.06 twice.
  if (hasPendingMove_ && pendingMoveFixedTime_ == engine::Time::fixedTime()) return pendingMove_;
  const engine::Rigidbody* body = rb_.get();
  return body != nullptr ? body->position() : transform().position();
}

}  // namespace flockguard
