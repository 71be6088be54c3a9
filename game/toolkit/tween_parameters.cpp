/*
 * Makes the tween length a reflected field named Duration.
 */
#include "game/toolkit/tween_parameters.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TweenParameters) {
  type.Field("Duration", &TweenParameters::duration);
}

}  // namespace flockguard
