/*
 * Registers a loss reason's cause and wording with the reflection system by name.
 */
#include "game/popups/loss_reason.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LossReason) {
  type.Field("cause", &LossReason::cause).Field("text", &LossReason::text);
}

}  // namespace flockguard
