/*
 * Sends the animator one of two triggers from the primary pointer's state; down is tested first
 * and wins over up, and without an animator the pointer is not read.
 */
#include "game/abilities/laser_gun_script.h"

#include "engine/anim/animator.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LaserGunScript) {
  type.Field("anim", &LaserGunScript::anim);
}

void LaserGunScript::Update() {
  engine::Animator* animator = anim.get();
  if (animator == nullptr) return;
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (pointer.down) {
    animator->SetTrigger("isFiring");
  } else if (pointer.up) {
    animator->SetTrigger("isIdle");
  }
}

}  // namespace flockguard
