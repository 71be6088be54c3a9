/*
 * Runs an ability frame by frame: Update turns pointer or touch input into calls of the virtual
 * move methods, which set abilityUse_, and then UpdateCharge reads that flag to drain or refill
 * the charge. Charge changes go through SetCurrentCharge, which keeps the value in range and
 * refreshes the button. Enabling fills the charge and starts following shop upgrades; disabling
 * stops that and hides the ability's objects. The ray casts start either from the pointer, which
 * needs the ability camera, or from abilityObject, which does not.
 */
#include "game/abilities/ability.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/primary_pointer.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/abilities/ability_charge_upgrade.h"
#include "game/abilities/ability_info.h"
#include "game/abilities/ability_ui_item.h"
#include "game/shop/shop_item.h"

namespace flockguard {
namespace {

constexpr float kObjectRayLength = 300;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

// The result of the cast is not passed on separately; callers tell a miss by the empty collider of
// the returned hit.
engine::RaycastHit Raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                           float length, std::uint32_t layers) {
  engine::RaycastHit hit;
  engine::Physics::Raycast(origin, direction, &hit, length, layers);
  return hit;
}

}  // namespace

FG_DEFINE_TYPE(Ability) {
  type.Field("abilityInfo", &Ability::abilityInfo)
      .Field("abilityObject", &Ability::abilityObject)
      .Field("abilityEffect", &Ability::abilityEffect)
      .Field("moveType", &Ability::moveType)
      .Field("abilityLayers", &Ability::abilityLayers)
      .Field("defaultLayers", &Ability::defaultLayers)
      .Field("rotateSpeed", &Ability::rotateSpeed)
      .Field("maxHoldTime", &Ability::maxHoldTime)
      .Field("maxWithoutHoldTime", &Ability::maxWithoutHoldTime)
      .Field("touchRadius", &Ability::touchRadius);
}

// Each enable starts from a full charge, whatever was left before. Without an abilityInfo the full
// charge is 0, so CanUseAbility stays false.
void Ability::OnEnable() {
  if (!abilityInfo)
    engine::Log::Error("Ability on '{}': abilityInfo is not set; it has no charge",
                       gameObject().name());
  SetShown(abilityObject, true);
  SetShown(abilityEffect, false);
  SetCurrentCharge(FullCharge());
  FollowChargeUpgrades();
}

void Ability::OnDisable() {
  // Ends the subscription made in FollowChargeUpgrades, whose callback holds a raw pointer to this
  // ability.
  chargeUpgradesListener_.Invoke();
  SetShown(abilityObject, false);
  SetShown(abilityEffect, false);
}

// The pointer comes first, so a press already drains the charge in its own frame and a release
// already refills it.
void Ability::Update() {
  HandlePointer();
  UpdateCharge(engine::Time::deltaTime());
}

void Ability::HandlePointer() {
  if (moveType == AbilityMoveType::DeltaRotate) {
    const int touches = engine::Input::touchCount();
    // A finger that rests on the screen matches neither branch, so abilityUse_ keeps the value the
    // last move gave it; only lifting all fingers ends the use.
    if (touches > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
      DeltaDownMove();
    } else if (touches == 0) {
      DeltaUpMove();
    }
    return;
  }
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  // While the pointer is down or held over the interface and charge is left, none of the branches
  // below runs: a press there starts nothing, and a use begun elsewhere goes on.
  const bool free = !engine::Input::IsPointerOverInterface(pointer.interfaceId);
  if (pointer.down && free && CanUseAbility()) {
    MousePointDownMove();
  } else if (pointer.held && free && CanUseAbility()) {
    MousePointDragMove();
  } else if (pointer.up || !CanUseAbility()) {
    // An empty charge ends the use, and keeps ending it until the charge comes back.
    MousePointUpMove();
  }
}

void Ability::UpdateCharge(float frameTime) {
  // The rate grows with the time of continuous use (or rest), up to its cap.
  if (abilityUse_) {
    timeWithoutHoldTouch_ = 0;
    timeHoldTouch_ = std::min(maxHoldTime, timeHoldTouch_ + frameTime);
    // With a decrease of 2, a hold of 1.5 s and a frame of 0.02 s, this takes 2 * 1.5 * 0.02 =
    // 0.06. At the default cap of 3 s the drain levels off at 6 per second, so a charge of 10
    // lasts about 3.2 s of steady use.
    SetCurrentCharge(currentCharge_ - ChargeDecrease() * timeHoldTouch_ * frameTime);
  } else {
    // Each phase clears the other's timer, so every new use or rest begins at the slow end of its
    // rate.
    timeHoldTouch_ = 0;
    timeWithoutHoldTouch_ = std::min(maxWithoutHoldTime, timeWithoutHoldTouch_ + frameTime);
    SetCurrentCharge(currentCharge_ + ChargeIncrease() * timeWithoutHoldTouch_ * frameTime);
  }
}

float Ability::FullCharge() const {
  return abilityInfo ? abilityInfo->abilityCharge : 0;
}

float Ability::ChargeDecrease() const {
  return abilityInfo ? abilityInfo->chargeDecreasePerSecond : 0;
}

// The shop's multiplier speeds up only the refill; the drain and the full charge do not depend on
// it.
float Ability::ChargeIncrease() const {
  return abilityInfo ? abilityInfo->chargeIncreasePerSecond * chargeIncreaseMultiplier_ : 0;
}

void Ability::FollowChargeUpgrades() {
  ShopItem* upgrades = abilityInfo ? abilityInfo->chargeUpgrades.get() : nullptr;
  if (upgrades == nullptr) return;
  // The step already owned is applied at once, because the subscription below reports only later
  // purchases.
  ApplyChargeUpgrade(upgrades->CurrentUpgrade());
  // Bought while the level waits under the start popup, it counts from that moment.
  chargeUpgradesListener_ =
      upgrades->Upgraded().Add([this](Upgrade& step) { ApplyChargeUpgrade(&step); });
}

void Ability::ApplyChargeUpgrade(const Upgrade* step) {
  // The cast gives null both for no step and for a step of another kind, and either one puts the
  // multiplier back to 1.
  const auto* charge = dynamic_cast<const AbilityChargeUpgrade*>(step);
  chargeIncreaseMultiplier_ = charge != nullptr ? charge->chargeIncreaseMultiplier : 1;
}

void Ability::SetAbilityCamera(engine::Camera* camera) {
  abilityCamera_ = camera;
}

void Ability::SetAbilityUIItem(AbilityUIItem* item) {
  abilityUiItem_ = item;
}

void Ability::SetCurrentCharge(float charge) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
  // full charge of 10, a refill to 10.05 is stored as 10 and a drain to -0.02 as 0.
  currentCharge_ = std::clamp(charge, 0.0f, std::max(0.0f, FullCharge()));
  if (AbilityUIItem* item = abilityUiItem_.get()) item->UpdateChargeUI();
}

bool Ability::CanUseAbility() const {
  return currentCharge_ > 0;
}

bool Ability::ChargeIsFull() const {
  return currentCharge_ >= FullCharge();
}

void Ability::MousePointDownMove() {
  SetShown(abilityEffect, true);
  abilityUse_ = true;
}

void Ability::MousePointDragMove() {
  const engine::RaycastHit aim = GetHitInPointFromMouse(defaultLayers);
  // When the ray hits nothing on defaultLayers, the object keeps its last direction.
  if (aim.collider && abilityObject) abilityObject->transform().LookAt(aim.point);
}

void Ability::MousePointUpMove() {
  SetShown(abilityEffect, false);
  abilityUse_ = false;
}

void Ability::DeltaDownMove() {
  SetShown(abilityEffect, true);
  if (abilityObject && engine::Input::touchCount() > 0) {
    const engine::Vector2 delta = engine::Input::GetTouch(0).deltaPosition;
    engine::Transform& turned = abilityObject->transform();
    // A finger movement of 50 pixels at the default speed of 0.2 gives an angle of 10. Both turns
    // are in the object's own space, so the second uses the axes as the first left them.
    turned.Rotate(engine::vec3::down, rotateSpeed * delta.x, engine::Space::Self);
    turned.Rotate(engine::vec3::right, rotateSpeed * delta.y, engine::Space::Self);
  }
  abilityUse_ = true;
}

void Ability::DeltaUpMove() {
  SetShown(abilityEffect, false);
  abilityUse_ = false;
}

engine::RaycastHit Ability::GetHitInPointFromMouse(const engine::CollisionMask& hitLayer) const {
  return PointerRay(engine::kInfiniteDistance, hitLayer.value);
}

engine::RaycastHit Ability::GetHitInPointFromMouse(float range) const {
  return PointerRay(range, engine::kAllLayers);
}

engine::RaycastHit Ability::GetHitInPoint(const engine::CollisionMask& hitLayer) const {
  if (!abilityObject) {
    engine::Log::Error("Ability on '{}': no abilityObject to cast a ray from", gameObject().name());
    return {};
  }
  const engine::Transform& from = abilityObject->transform();
  return Raycast(from.position(), from.forward(), kObjectRayLength, hitLayer.value);
}

engine::RaycastHit Ability::GetNearHitFromMouse(const engine::CollisionMask& hitLayer,
                                                const ForgivingTouch::Wanted& wanted) {
  const engine::Camera* camera = abilityCamera_.get();
  if (camera == nullptr) return {};
  // The radius is scaled to the real screen by the smaller of its two ratios to the reference: on
  // 540 x 960, a touchRadius of 40 becomes 20 pixels. Find takes defaultLayers as the ground under
  // the pointer and hitLayer as the targets.
  return forgivingTouch_.Find(*camera, engine::PrimaryPointer::Read().position,
                              ForgivingTouch::ScreenRadius(touchRadius), hitLayer.value,
                              defaultLayers.value, wanted);
}

engine::RaycastHit Ability::PointerRay(float length, std::uint32_t layers) const {
  const engine::Camera* camera = abilityCamera_.get();
  if (camera == nullptr) {
    engine::Log::Error("Ability on '{}': no AbilityCamera to cast a ray through the pointer",
                       gameObject().name());
    return {};
  }
  const engine::Vector2 screen = engine::PrimaryPointer::Read().position;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screen, 0));
  return Raycast(ray.origin, ray.direction, length, layers);
}

}  // namespace flockguard
