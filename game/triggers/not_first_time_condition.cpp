#include "game/triggers/not_first_time_condition.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(NotFirstTimeCondition) {
  type.Field("_condition", &NotFirstTimeCondition::condition);
}

// A missing inner condition blocks the trigger that holds this one, while an empty entry in the
// trigger's own list is skipped.
bool NotFirstTimeCondition::IsMet(engine::Collider& collider) {
  return condition != nullptr && condition->IsMet(collider);
}

}  // namespace flockguard
