#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"
#include "game/abilities/ability.h"

namespace engine {
class Collider;
class Material;
class Transform;
}  // namespace engine

namespace flockguard {

class TouchMovableObject;
class Unit;

// The hand: pressed on a hostile unit it grabs it and hostile units around it (never player
// units), pressed on a movable object it takes that; what it holds follows the pointer over the
// level at the height it was taken, and falls (or stays) when let go.
class MoveHandAbility final : public Ability {
  FG_REFLECTED(MoveHandAbility, Ability)

 public:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void MousePointDownMove() override;
  void MousePointDragMove() override;
  void MousePointUpMove() override;
  void DeltaDownMove() override;
  void DeltaUpMove() override;

  TouchMovableObject* MovableObject() const { return movableObject_.get(); }
  const std::vector<engine::Ref<Unit>>& CatchedUnits() const { return catchedUnits_; }
  engine::GameObject* CatchParent() const { return catchParent_.get(); }

  std::shared_ptr<engine::Material> moveMaterial;
  float catchUnitsRadius = 2;
  int maxCatchedUnits = 3;
  engine::CollisionMask catchLayers;
  // Raised once per press that takes something, for the grab's sound and vibration.
  engine::CallbackList onGrab;
  // How fast the hand's model glides to what it holds and back, per second.
  float modelFollowSpeed = 12;

 private:
  // A hostile unit, or an object the hand can take.
  static bool Grabbable(const engine::Collider& collider);
  void CatchUnitsAround(const engine::Vector3& centre);
  void ReleaseUnits();
  void Take(TouchMovableObject& object);
  // Lets the held object go; `armed` leaves it able to blow up on hostile units it lands on.
  void Drop(bool armed);
  // Over the hit, at the height the thing already has.
  static void MoveOver(engine::Transform& carried, const engine::Vector3& point);

  engine::Ref<TouchMovableObject> movableObject_;
  std::vector<engine::Ref<Unit>> catchedUnits_;
  engine::Ref<engine::GameObject> catchParent_;
  std::vector<engine::Collider*> nearby_;  // reused by every grab
  engine::Vector3 modelRest_{0, 0, 0};     // the model's own place under the camera
};

}  // namespace flockguard
