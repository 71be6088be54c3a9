/*
 * Compares the tag of the object holding the collider with a reflected tag, so each condition can
 * be set up separately.
 */
#include "game/triggers/collider_tag_condition.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ColliderTagCondition) {
  type.Field("_targetTag", &ColliderTagCondition::targetTag);
}

bool ColliderTagCondition::IsMet(engine::Collider& collider) {
  return collider.gameObject().CompareTag(targetTag);
}

}  // namespace flockguard
