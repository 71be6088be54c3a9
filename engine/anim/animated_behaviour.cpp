/*
 * Joins the current AnimationSystem when the component is enabled and leaves it when disabled.
 */
#include "engine/anim/animated_behaviour.h"

#include "engine/anim/animation_system.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(AnimatedBehaviour) {}

void AnimatedBehaviour::OnEnable() {
  if (AnimationSystem::HasCurrent()) {
    AnimationSystem::Current().Add(*this);
  } else {
    Log::Warning("{} on '{}' will not play: no AnimationSystem exists", GetType().name(), name());
  }
}

void AnimatedBehaviour::OnDisable() {
  // The system may already be gone by now, and then there is nothing to leave.
  if (AnimationSystem::HasCurrent()) AnimationSystem::Current().Remove(*this);
}

}  // namespace engine
