/*
 * Passes a unit's attack, death, win and falling states to its animator through hashed parameter
 * names. Awake fills in the animator if none is set; each setter then resolves the reference again
 * and does nothing when it is empty. Attack, death and win are fired as triggers, while falling is
 * a bool that callers must also set back to false.
 */
#include "game/units/unit_animations.h"

#include "engine/anim/animator.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace {

// Hashed once: SetFalling runs for every unit every frame.
int HashOf(std::string_view key) {
  return engine::Animator::StringToHash(key);
}
// The keys are constexpr members, so they already hold their text when these initialisers read
// them.
const int kAttackHash = HashOf(UnitAnimations::attackKey);
const int kDeathHash = HashOf(UnitAnimations::deathKey);
const int kWinHash = HashOf(UnitAnimations::winKey);
const int kFallingHash = HashOf(UnitAnimations::fallingKey);

}  // namespace

FG_DEFINE_TYPE(UnitAnimations) {
  type.Field("animator", &UnitAnimations::animator)
      .Method("SetAttack", &UnitAnimations::SetAttack)
      .Method("SetDeath", &UnitAnimations::SetDeath)
      .Method("SetWin", &UnitAnimations::SetWin)
      .Method("SetFalling", &UnitAnimations::SetFalling);
}

void UnitAnimations::Awake() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void UnitAnimations::SetAttack() {
  if (engine::Animator* target = animator.get()) target->SetTrigger(kAttackHash);
}

void UnitAnimations::SetDeath() {
  if (engine::Animator* target = animator.get()) target->SetTrigger(kDeathHash);
}

void UnitAnimations::SetWin() {
  if (engine::Animator* target = animator.get()) target->SetTrigger(kWinHash);
}

void UnitAnimations::SetFalling(bool state) {
  if (engine::Animator* target = animator.get()) target->SetBool(kFallingHash, state);
}

}  // namespace flockguard
