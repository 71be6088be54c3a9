/*
 * Takes hold of what a press hits and carries it until release, in one of two ways: hostile units
 * are caught and parented to a carrier object that follows the pointer, while a movable object is
 * moved directly. catchedUnits_ and movableObject_ record what is held, and both the drag and the
 * placing of the hand's model look at the units first. The MousePoint and Delta calls are two
 * input paths over this shared state. Start has to run before a press can grab, because it makes
 * the carrier.
 */
#include "game/abilities/move_hand_ability.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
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
      .Field("catchLayers", &MoveHandAbility::catchLayers)
      .Field("onGrab", &MoveHandAbility::onGrab)
      .Field("modelFollowSpeed", &MoveHandAbility::modelFollowSpeed);
}

namespace {

// The model hovers this far above what it holds, so it does not hide it.
constexpr float kModelAboveHeld = 1.2f;

}  // namespace

void MoveHandAbility::Start() {
  catchedUnits_.clear();
  // The carrier is a separate object made for this ability, so OnDestroy has to destroy it.
  catchParent_ = &gameObject().world().CreateGameObject("Move Hand Catch");
  // The rest place is read once, before LateUpdate starts to move the model; read later, it could
  // be a place halfway to a held thing.
  if (abilityObject) modelRest_ = abilityObject->transform().localPosition();
}

void MoveHandAbility::LateUpdate() {
  engine::GameObject* model = abilityObject.get();
  const engine::Camera* camera = AbilityCamera();
  if (model == nullptr || camera == nullptr) return;
  engine::Transform& hand = model->transform();
  const engine::Transform* parent = hand.parent();
  // The rest place and the target are in the parent's space, so without a parent there is nothing
  // to convert them with.
  if (parent == nullptr) return;

  // Held things pull the model onto the line of sight to them, at its own distance from the
  // camera, so it stays the same size on the screen while it covers the grab.
  engine::Vector3 target = modelRest_;
  const engine::Transform* held = nullptr;
  if (!catchedUnits_.empty() && catchParent_) {
    held = &catchParent_->transform();
  } else if (const TouchMovableObject* movable = movableObject_.get()) {
    held = &movable->transform();
  }
  if (held != nullptr) {
    const engine::Vector3 eye = camera->transform().position();
    const engine::Vector3 sight = held->position() + engine::Vector3(0, kModelAboveHeld, 0) - eye;
    // With the rest place 2 from the eye and the held thing 20 away, the model's target lies 2
    // along the line of sight.
    const float reach = glm::length(parent->TransformPoint(modelRest_) - eye);
    // A vector of almost no length has no usable direction to normalize; the target then stays the
    // rest place.
    if (glm::length(sight) > 1e-3f && reach > 1e-3f)
      target = parent->InverseTransformPoint(eye + glm::normalize(sight) * reach);
  }
  // The exponential makes the glide independent of the frame rate: at speed 12 one step of 0.1 s
  // covers 1 - e^-1.2, about 0.70 of the way, and two steps of 0.05 s cover the same.
  const float blend = 1 - std::exp(-modelFollowSpeed * engine::Time::deltaTime());
  hand.set_localPosition(glm::mix(hand.localPosition(), target, blend));
}

void MoveHandAbility::OnDestroy() {
  if (engine::GameObject* carrier = catchParent_.get()) engine::Destroy(carrier);
}

void MoveHandAbility::MousePointDownMove() {
  Ability::MousePointDownMove();
  hit_ = GetHitInPointFromMouse(abilityLayers);
  if (!hit_.collider || !Grabbable(*hit_.collider)) {
    engine::RaycastHit near = GetNearHitFromMouse(abilityLayers, &Grabbable);
    if (near.collider) hit_ = near;
  }
  const engine::Collider* touched = hit_.collider.get();
  if (touched == nullptr || !CanUseAbility() || !catchParent_) return;

  // The carrier must stand at the hit before units are attached, since moving it afterwards would
  // take them along. The height it gets here is the one MoveOver keeps during the drag.
  catchParent_->transform().set_position(hit_.point);
  const engine::GameObject& target = touched->gameObject();
  movableObject_ = target.GetComponent<TouchMovableObject>();
  if (target.GetComponent<Unit>() != nullptr) {
    CatchUnitsAround(hit_.point);
    // The sphere may hold nothing to catch, as when a player unit is pressed with no hostile one
    // near, so the callback depends on the result.
    if (!catchedUnits_.empty()) onGrab.Invoke();
  } else if (TouchMovableObject* movable = movableObject_.get()) {
    Take(*movable);
    if (auto* explodable = target.GetComponent<Explodable>()) explodable->SetCanExplodeByUnit(true);
    onGrab.Invoke();
  }
}

void MoveHandAbility::MousePointDragMove() {
  Ability::MousePointDragMove();
  hit_ = GetHitInPointFromMouse(defaultLayers);
  if (!hit_.collider) return;
  if (!catchedUnits_.empty()) {
    if (engine::GameObject* carrier = catchParent_.get())
      MoveOver(carrier->transform(), hit_.point);
  } else if (TouchMovableObject* movable = movableObject_.get()) {
    MoveOver(movable->transform(), hit_.point);
  }
}

void MoveHandAbility::MousePointUpMove() {
  Ability::MousePointUpMove();
  ReleaseUnits();
  Drop(true);
}

void MoveHandAbility::DeltaDownMove() {
  Ability::DeltaDownMove();
  hit_ = GetHitInPoint(abilityLayers);
  const engine::Collider* touched = hit_.collider.get();
  if (touched == nullptr) return;
  // The first call that finds a movable object only takes it; the calls after that move it.
  if (TouchMovableObject* movable = movableObject_.get()) {
    MoveOver(movable->transform(), hit_.point);
    return;
  }
  // Anything else on those layers is not for the hand.
  if (auto* found = touched->gameObject().GetComponent<TouchMovableObject>()) {
    movableObject_ = found;
    Take(*found);
  }
}

void MoveHandAbility::DeltaUpMove() {
  Ability::DeltaUpMove();
  ReleaseUnits();
  Drop(false);
}

// A Unit component settles the answer by itself, so a player unit is refused even if it also has a
// TouchMovableObject.
bool MoveHandAbility::Grabbable(const engine::Collider& collider) {
  const engine::GameObject& object = collider.gameObject();
  if (const Unit* unit = object.GetComponent<Unit>()) return !unit->IsPlayerUnit();
  return object.GetComponent<TouchMovableObject>() != nullptr;
}

void MoveHandAbility::CatchUnitsAround(const engine::Vector3& centre) {
  catchedUnits_.clear();
  if (!engine::PhysicsWorld::HasCurrent()) return;
  engine::PhysicsWorld::Current().OverlapSphere(centre, catchUnitsRadius, nearby_,
                                                catchLayers.value);
  engine::Transform& carrier = catchParent_->transform();
  for (engine::Collider* collider : nearby_) {
    // The limit is checked before each catch: with maxCatchedUnits 3 the loop ends once three are
    // held, and with 0 none is caught. Which units make it depends on the order of the overlap
    // results, which are not sorted by distance here.
    if (static_cast<int>(catchedUnits_.size()) >= maxCatchedUnits) break;
    Unit* unit = collider->GetComponent<Unit>();
    if (unit == nullptr || unit->IsPlayerUnit()) continue;
    unit->Catch();
    unit->transform().SetParent(&carrier, true);
    catchedUnits_.emplace_back(unit);
  }
}

void MoveHandAbility::ReleaseUnits() {
  for (const engine::Ref<Unit>& held : catchedUnits_) {
    Unit* unit = held.get();
    // A unit destroyed while it was held leaves an empty reference behind.
    if (unit == nullptr) continue;
    unit->Uncatch();
    // Units have to leave the carrier, or its move to the next press would drag them along.
    unit->transform().SetParent(nullptr, true);
  }
  catchedUnits_.clear();
}

void MoveHandAbility::Take(TouchMovableObject& object) {
  object.OnDown();
  // Drop undoes this material through ChangeVisualToDefault.
  if (ChangingVisualObject* look = object.Visual()) look->ChangeMaterial(moveMaterial);
}

// A pointer release passes true and a Delta release false; false does not disarm, it leaves the
// Explodable as it was. The reference is cleared last, so another release finds nothing held and
// returns early.
void MoveHandAbility::Drop(bool armed) {
  TouchMovableObject* movable = movableObject_.get();
  if (movable == nullptr) return;
  if (armed) {
    if (auto* explodable = movable->GetComponent<Explodable>())
      explodable->SetCanExplodeByUnit(true);
  }
  if (ChangingVisualObject* look = movable->Visual()) look->ChangeVisualToDefault();
  movable->OnUp();
  movableObject_.reset();
}

void MoveHandAbility::MoveOver(engine::Transform& carried, const engine::Vector3& point) {
  // Something carried at height 2 and dragged to a hit at (5, 0, 7) goes to (5, 2, 7), so bumps in
  // the level do not lift it.
  carried.set_position(engine::Vector3(point.x, carried.position().y, point.z));
}

}  // namespace flockguard
