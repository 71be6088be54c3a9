#include "game/actions/destroy_object_action.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DestroyObjectAction) {
  type.Field("_sceneObject", &DestroyObjectAction::sceneObject);
}

void DestroyObjectAction::Fire() {
  // One already gone has nothing left to destroy.
  if (engine::GameObject* target = sceneObject.get()) engine::Destroy(target);
}

}  // namespace flockguard
