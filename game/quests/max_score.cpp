/*
 * Registers the target score and the switch that measures it from the snapshot's best.
 */
#include "game/quests/max_score.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MaxScore) {
  type.Field("_targetScore", &MaxScore::targetScore)
      .Field("_isAttachedToStartScore", &MaxScore::isAttachedToStartScore);
}

}  // namespace flockguard
