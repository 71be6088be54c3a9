#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"
#include "engine/physics/raycast_hit.h"
#include "game/abilities/ability_type.h"
#include "game/abilities/forgiving_touch.h"
#include "game/framework/dispose_container.h"

namespace engine {
class Camera;
}

namespace flockguard {

class AbilityInfo;
class AbilityUIItem;
class Upgrade;

// What the ability kinds share: activation, the pointer turned into press, drag and release (or
// finger rotation), ray casts from the pointer or the ability's object, and the charge that
// drains while in use and refills at rest. Only an active ability acts.
class Ability : public engine::Behaviour {
  FG_REFLECTED(Ability, engine::Behaviour)

 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  const std::shared_ptr<AbilityInfo>& GetAbilityInfo() const { return abilityInfo; }
  engine::Camera* AbilityCamera() const { return abilityCamera_.get(); }
  void SetAbilityCamera(engine::Camera* camera);
  AbilityUIItem* GetAbilityUIItem() const { return abilityUiItem_.get(); }
  void SetAbilityUIItem(AbilityUIItem* item);
  float CurrentCharge() const { return currentCharge_; }
  void SetCurrentCharge(float charge);
  bool CanUseAbility() const;
  bool ChargeIsFull() const;

  virtual void MousePointDownMove();
  virtual void MousePointDragMove();
  virtual void MousePointUpMove();
  virtual void DeltaDownMove();
  virtual void DeltaUpMove();

  // No collider in the hit when nothing was hit.
  engine::RaycastHit GetHitInPointFromMouse(const engine::CollisionMask& hitLayer) const;
  engine::RaycastHit GetHitInPointFromMouse(float range) const;
  engine::RaycastHit GetHitInPoint(const engine::CollisionMask& hitLayer) const;
  // For a pointer ray that missed: the collider on `hitLayer` that `wanted` accepts nearest the
  // pointer on the screen, within touchRadius; no collider in the hit when there is none.
  engine::RaycastHit GetNearHitFromMouse(const engine::CollisionMask& hitLayer,
                                         const ForgivingTouch::Wanted& wanted);

  std::shared_ptr<AbilityInfo> abilityInfo;
  engine::Ref<engine::GameObject> abilityObject;
  engine::Ref<engine::GameObject> abilityEffect;
  AbilityMoveType moveType = AbilityMoveType::MousePoint;
  engine::CollisionMask abilityLayers;
  engine::CollisionMask defaultLayers;
  float rotateSpeed = 0.2f;
  float maxHoldTime = 3;
  float maxWithoutHoldTime = 3;
  // How near a press must come to a target it misses, in pixels of the 1080 x 1920 reference.
  float touchRadius = 40;

 protected:
  Ability() = default;

  engine::RaycastHit hit_;
  bool abilityUse_ = false;

 private:
  void HandlePointer();
  void UpdateCharge(float frameTime);
  float FullCharge() const;
  float ChargeDecrease() const;
  float ChargeIncrease() const;
  // Follows the step bought in the shop, while enabled.
  void FollowChargeUpgrades();
  void ApplyChargeUpgrade(const Upgrade* step);
  engine::RaycastHit PointerRay(float length, std::uint32_t layers) const;

  ForgivingTouch forgivingTouch_;
  engine::Ref<engine::Camera> abilityCamera_;
  engine::Ref<AbilityUIItem> abilityUiItem_;
  float currentCharge_ = 0;
  float chargeIncreaseMultiplier_ = 1;
  DisposeContainer chargeUpgradesListener_;
  float timeHoldTouch_ = 0;
  float timeWithoutHoldTouch_ = 0;
};

}  // namespace flockguard
