/*
 * Hands the clip name to the animation's own queue on each fire, leaving the waiting and blending
 * to the engine. When the animation is unset or gone, it logs the object and the clip instead.
 */
#include "game/actions/queue_animation_action.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(QueueAnimationAction) {
  type.Field("_animation", &QueueAnimationAction::animation)
      .Field("_animationName", &QueueAnimationAction::animationName);
}

void QueueAnimationAction::Fire() {
  if (engine::Animation* player = animation.get()) {
    player->CrossFadeQueued(animationName);
  } else {
    engine::Log::Warning("QueueAnimationAction on '{}': no animation to queue '{}' on",
                         gameObject().name(), animationName);
  }
}

}  // namespace flockguard
