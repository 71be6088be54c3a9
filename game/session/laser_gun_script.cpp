/*
 * Drives a gun's animator from mouse button 0, with one trigger for the press and one for the
 * release.
 */
#include "game/session/laser_gun_script.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LaserGunScript) {
  type.Field("anim", &LaserGunScript::anim);
}

void LaserGunScript::Update() {
  engine::Animator* animator = anim.get();
  if (animator == nullptr) return;
  // If both are reported in one frame, only the press is handled.
  if (engine::Input::GetMouseButtonDown(0)) {
    animator->SetTrigger("isFiring");
  } else if (engine::Input::GetMouseButtonUp(0)) {
    animator->SetTrigger("isIdle");
  }
}

}  // namespace flockguard
