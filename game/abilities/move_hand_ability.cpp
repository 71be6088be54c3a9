#include "game/abilities/move_hand_ability.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "game/abilities/touch_movable_object.h"
#include "game/hazards/explodable.h"
#include "game/units/changing_visual_object.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(MoveHandAbility) {
  type.Field("moveMaterial", &MoveHandAbility::moveMaterial)
      .Field("catchUnitsRadius", &MoveHandAbility::catchUnitsRadius)
      .Field("maxCatchedUnits", &MoveHandAbility::maxCatchedUnits)
      .Field("catchLayers", &MoveHandAbility::catchLayers);
}

void MoveHandAbility::Start() {
  catchedUnits.clear();
  catchParent = &gameObject().world().CreateGameObject("Move Hand Catch");
}

void MoveHandAbility::OnDestroy() {
  if (engine::GameObject* carrier = catchParent.get()) engine::Destroy(carrier);
}

void MoveHandAbility::MousePointDownMove() {
  Ability::MousePointDownMove();
  hit = GetHitInPointFromMouse(abilityLayers);
  const engine::Collider* touched = hit.collider.get();
  if (touched == nullptr || !CanUseAbility() || !catchParent) return;

  catchParent->transform().set_position(hit.point);
  const engine::GameObject& target = touched->gameObject();
  movableObject = target.GetComponent<TouchMovableObject>();
  if (target.GetComponent<Unit>() != nullptr) {
    CatchUnitsAround(hit.point);
  } else if (TouchMovableObject* movable = movableObject.get()) {
    Take(*movable);
    if (auto* explodable = target.GetComponent<Explodable>()) explodable->SetCanExplodeByUnit(true);
  }
}

void MoveHandAbility::MousePointDragMove() {
  Ability::MousePointDragMove();
  hit = GetHitInPointFromMouse(defaultLayers);
  if (!hit.collider) return;
  if (!catchedUnits.empty()) {
    if (engine::GameObject* carrier = catchParent.get()) MoveOver(carrier->transform(), hit.point);
  } else if (TouchMovableObject* movable = movableObject.get()) {
    MoveOver(movable->transform(), hit.point);
  }
}

void MoveHandAbility::MousePointUpMove() {
  Ability::MousePointUpMove();
  ReleaseUnits();
  Drop(true);
}

void MoveHandAbility::DeltaDownMove() {
  Ability::DeltaDownMove();
  hit = GetHitInPoint(abilityLayers);
  const engine::Collider* touched = hit.collider.get();
  if (touched == nullptr) return;
  if (TouchMovableObject* movable = movableObject.get()) {
    MoveOver(movable->transform(), hit.point);
    return;
  }
  // Anything else on those layers is not for the hand.
  if (auto* found = touched->gameObject().GetComponent<TouchMovableObject>()) {
    movableObject = found;
    Take(*found);
  }
}

void MoveHandAbility::DeltaUpMove() {
  Ability::DeltaUpMove();
  ReleaseUnits();
  Drop(false);
}

void MoveHandAbility::CatchUnitsAround(const engine::Vector3& centre) {
  catchedUnits.clear();
  if (!engine::PhysicsWorld::HasCurrent()) return;
  engine::PhysicsWorld::Current().OverlapSphere(centre, catchUnitsRadius, nearby_,
                                                catchLayers.value);
  engine::Transform& carrier = catchParent->transform();
  for (engine::Collider* collider : nearby_) {
    if (static_cast<int>(catchedUnits.size()) >= maxCatchedUnits) break;
    Unit* unit = collider->GetComponent<Unit>();
    if (unit == nullptr || unit->IsPlayerUnit()) continue;
    unit->Catch();
    unit->transform().SetParent(&carrier, true);
    catchedUnits.emplace_back(unit);
  }
}

void MoveHandAbility::ReleaseUnits() {
  for (const engine::Ref<Unit>& held : catchedUnits) {
    Unit* unit = held.get();
    if (unit == nullptr) continue;
    unit->Uncatch();
    unit->transform().SetParent(nullptr, true);
  }
  catchedUnits.clear();
}

void MoveHandAbility::Take(TouchMovableObject& object) {
  object.OnDown();
  if (ChangingVisualObject* look = object.Visual()) look->ChangeMaterial(moveMaterial);
}

void MoveHandAbility::Drop(bool armed) {
  TouchMovableObject* movable = movableObject.get();
  if (movable == nullptr) return;
  if (armed) {
    if (auto* explodable = movable->GetComponent<Explodable>())
      explodable->SetCanExplodeByUnit(true);
  }
  if (ChangingVisualObject* look = movable->Visual()) look->ChangeVisualToDefault();
  movable->OnUp();
  movableObject.reset();
}

void MoveHandAbility::MoveOver(engine::Transform& carried, const engine::Vector3& point) {
  carried.set_position(engine::Vector3(point.x, carried.position().y, point.z));
}

}  // namespace flockguard
