#include "game/units/unit.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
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

namespace flockguard {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kDieParticleSeconds = 2;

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
      .Method("SetSpeedByScale", &Unit::SetSpeedByScale);
}

Unit::Unit() = default;

void Unit::Awake() {
  rb = GetComponent<engine::Rigidbody>();
}

void Unit::Start() {
  targetPos = transform().position();
  if (!rb) engine::Log::Error("Unit '{}' has no Rigidbody on its object; it cannot walk", name());

  path = PathController::Instance();

  SetSpeedByScale();
  if (Scalable* growth = scalable.get()) {
    growth->onScaleChange.AddListener([self = engine::Ref<Unit>(this)](const engine::Argument&) {
      if (Unit* unit = self.get()) unit->SetSpeedByScale();
    });
  }
  SetUnitProperties(unitInfo);

  const engine::Transform* nearest = path ? path->GetNearestPoint(transform().position()) : nullptr;
  if (nearest != nullptr) {
    SetTargetPos(nearest->position());
  } else {
    engine::Log::Error("Unit '{}' found no level path with points{}; it stands where it is", name(),
                       path ? "" : " (there is no PathController)");
  }
}

void Unit::Update() {
  if (UnitAnimations* animations = anim.get()) animations->SetFalling(!GroundCheck());
  engine::Rigidbody* body = rb.get();
  if (body == nullptr || body->isKinematic() || !unitInfo) return;
  const UnitInfo& info = *unitInfo;

  if (info.CheckEnemies && !unitTarget) CheckUnitsAround(info.EnemyLayer.value);
  if (info.CheckFriends) CheckUnitsAround(info.FriendLayer.value);

  const float distance = engine::Distance(CurrentPosition(), targetPos);
  if (Unit* target = unitTarget.get()) {
    if (distance <= info.AttackDistance) {
      if (UnitAnimations* animations = anim.get()) animations->SetAttack();
      unitTarget.reset();
      target->WhenDestroy(DieType::EnemyUnit);
      // A unit that took itself for its target (its own layer searched) is dead now.
      if (!isActiveAndEnabled()) return;
    }
  } else if (distance < info.StoppingDistance && path) {
    const engine::Vector3 next = path->GetNextPointInRadius(targetPos);
    if (next != targetPos) SetTargetPos(next);
  }

  if (engine::Distance(CurrentPosition(), targetPos) > info.StoppingDistance) RunToTarget();
}

void Unit::OnDestroy() {
  if (engine::TweenManager::HasCurrent()) engine::TweenManager::Current().Kill(transform(), false);
}

void Unit::WhenDestroy(DieType type) {
  switch (type) {
    case DieType::LaserOrExplosion:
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
      engine::Destroy(&gameObject());
      break;
  }
  if (!isDestroy_) return;

  SpawnDieParticle();
  if (UnitAnimations* animations = anim.get()) animations->SetDeath();
  onDie.Invoke();

  // A body lying on the ground stays where it is; one in the air falls on.
  const bool grounded = GroundCheck();
  hasPendingMove_ = false;
  if (engine::Rigidbody* body = rb.get()) body->set_isKinematic(grounded);
  if (auto* collider = GetComponentInChildren<engine::Collider>()) collider->set_enabled(!grounded);
  set_enabled(false);
}

void Unit::Catch() {
  hasPendingMove_ = false;
  if (engine::Rigidbody* body = rb.get()) body->set_isKinematic(true);
}

void Unit::Uncatch() {
  hasPendingMove_ = false;
  if (engine::Rigidbody* body = rb.get()) body->set_isKinematic(false);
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
  speed_ = unitInfo->Speed;

  const int layer = engine::LayerMask::NameToLayer(unitInfo->FriendLayerName);
  if (layer >= 0) {
    gameObject().set_layer(layer);
  } else {
    engine::Log::Error(
        "Unit '{}': FriendLayerName '{}' of UnitInfo '{}' names no layer; the unit "
        "stays on layer {}",
        name(), unitInfo->FriendLayerName, unitInfo->path(), gameObject().layer());
  }

  if (unitInfo->UnitMaterial) {
    if (auto* look = GetComponentInChildren<engine::Renderer>(true))
      look->set_sharedMaterial(unitInfo->UnitMaterial);
  }

  if (SessionUnits* units = SessionUnits::Instance()) units->SetPlayerUnit(*this);
}

void Unit::SetSpeedByScale() {
  if (unitInfo) speed_ = transform().localScale().y * unitInfo->Speed;
}

bool Unit::IsPlayerUnit() const {
  return unitInfo && unitInfo->IsPlayerUnit;
}

bool Unit::GroundCheck() const {
  if (!engine::PhysicsWorld::HasCurrent()) return false;
  const engine::Transform* centre = groundCheck.get();
  const engine::Vector3 point = centre != nullptr ? centre->position() : transform().position();
  return engine::PhysicsWorld::Current().CheckSphere(point, groundCheckDistance, groundLayer.value);
}

void Unit::SetTargetPos(const engine::Vector3& point) {
  const engine::Vector3 position = CurrentPosition();
  const engine::Vector3 target(point.x, position.y, point.z);
  // Searches repeat every frame: the same target keeps the turn already under way.
  if (target == targetPos && turn_.IsActive()) return;
  targetPos = target;
  turn_.Kill();
  const engine::Vector3 facing = targetPos - position;
  if (facing == engine::vec3::zero || !engine::TweenManager::HasCurrent()) return;
  turn_ = engine::DORotateQuaternion(transform(), engine::LookRotation(facing), kTurnSeconds);
}

void Unit::RunToTarget() {
  const engine::Vector3 next =
      engine::MoveTowards(CurrentPosition(), targetPos, speed_ * engine::Time::deltaTime());
  rb->MovePosition(next);
  pendingMove_ = next;
  pendingMoveFixedTime_ = engine::Time::fixedTime();
  hasPendingMove_ = true;
}

void Unit::CheckUnitsAround(std::uint32_t mask) {
  if (!engine::PhysicsWorld::HasCurrent()) return;
  engine::PhysicsWorld::Current().OverlapSphere(CurrentPosition(), unitInfo->CheckDistance, nearby_,
                                                mask);
  for (engine::Collider* collider : nearby_) {
    Unit* found = collider->GetComponentInParent<Unit>();
    if (found != nullptr && !found->IsDestroy()) {
      unitTarget = found;
      SetTargetPos(found->transform().position());
      return;
    }
  }
  unitTarget.reset();
}

void Unit::SpawnDieParticle() {
  if (!dieParticle) return;
  engine::GameObject* effect = engine::Instantiate(
      *dieParticle, transform().position() + dieParticleOffsetY, engine::kIdentityRotation);
  if (effect == nullptr) return;
  if (const engine::Camera* camera = engine::Camera::main())
    effect->transform().LookAt(camera->transform().position());
  engine::Destroy(effect, kDieParticleSeconds);
}

engine::Vector3 Unit::CurrentPosition() const {
  if (hasPendingMove_ && pendingMoveFixedTime_ == engine::Time::fixedTime()) return pendingMove_;
  const engine::Rigidbody* body = rb.get();
  return body != nullptr ? body->position() : transform().position();
}

}  // namespace flockguard
