/*
 * Turns the pointer callbacks into kills: during a drag the collider under the pointer, or else a
 * burnable one near it, is told to be destroyed. Beam and blade are driven separately. The blade
 * is switched by the MousePoint calls, while the beam is shown by DeltaDownMove and hidden by
 * either kind of release.
 */
#include "game/abilities/laser_gun_ability.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "game/abilities/laser_beam.h"
#include "game/units/destroyable.h"
#include "game/units/unit.h"

namespace flockguard {
namespace {

// The blade reaches a little past what it hits, so it cuts through.
constexpr float kBladeOvershoot = 3;

// What the beam kills: hostile units and whatever else can be destroyed.
bool Burnable(const engine::Collider& collider) {
  // For a unit its side alone decides; IDestroyable is asked for only where there is no Unit.
  const engine::GameObject& object = collider.gameObject();
  if (const Unit* unit = object.GetComponent<Unit>()) return !unit->IsPlayerUnit();
  return object.GetComponent<IDestroyable>() != nullptr;
}

}  // namespace

FG_DEFINE_TYPE(LaserGunAbility) {
  type.Field("laserEffect", &LaserGunAbility::laserEffect)
      .Field("slicer", &LaserGunAbility::slicer);
}

void LaserGunAbility::Start() {
  if (engine::GameObject* blade = slicer.get())
    blade->transform().set_localScale(engine::vec3::zero);
}

void LaserGunAbility::MousePointDownMove() {
  Ability::MousePointDownMove();
  HideBlade();
}

void LaserGunAbility::MousePointDragMove() {
  Ability::MousePointDragMove();
  hit_ = GetHitInPointFromMouse(defaultLayers);
  if (!hit_.collider || !Burnable(*hit_.collider)) {
    // A finger held on a small, walking target slips off it.
    engine::RaycastHit near = GetNearHitFromMouse(abilityLayers, &Burnable);
    // With nothing burnable nearby the first hit stays, so the blade can still stretch to whatever
    // lies under the pointer.
    if (near.collider) hit_ = near;
  }
  const bool firing = abilityUse_ && CanUseAbility();
  engine::GameObject* blade = slicer.get();
  if (blade != nullptr) blade->SetActive(firing);

  const engine::Collider* target = hit_.collider.get();
  if (target == nullptr || !CanUseAbility()) return;
  // The blade's length is its z scale: a hit 10 away gives 13.
  if (blade != nullptr) blade->transform().set_localScale({1, 1, hit_.distance + kBladeOvershoot});
  if (auto* destroyable = target->gameObject().GetComponent<IDestroyable>())
    destroyable->WhenDestroy(DieType::LaserOrExplosion);
}

void LaserGunAbility::MousePointUpMove() {
  Ability::MousePointUpMove();
  HideBeam();
  HideBlade();
}

void LaserGunAbility::DeltaDownMove() {
  Ability::DeltaDownMove();
  // This can be called again while the beam is shown, since EnableLaser lets a growing beam go on.
  if (LaserBeam* beam = laserEffect.get()) beam->EnableLaser();
  hit_ = GetHitInPoint(defaultLayers);
}

void LaserGunAbility::DeltaUpMove() {
  Ability::DeltaUpMove();
  HideBeam();
}

void LaserGunAbility::HideBlade() {
  engine::GameObject* blade = slicer.get();
  if (blade == nullptr) return;
  blade->SetActive(false);
  // The scale is zeroed too because a drag activates the blade before it checks for a target;
  // otherwise a new drag that hits nothing would show the blade at its last length.
  blade->transform().set_localScale(engine::vec3::zero);
}

void LaserGunAbility::HideBeam() {
  if (LaserBeam* beam = laserEffect.get()) beam->gameObject().SetActive(false);
}

}  // namespace flockguard
