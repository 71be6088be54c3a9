/*
 * Asks the engine to destroy each listed object that still exists; entries unset or already gone
 * are skipped without a warning.
 */
#include "game/actions/destroy_objects_action.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DestroyObjectsAction) {
  type.Field("_sceneObjects", &DestroyObjectsAction::sceneObjects);
}

void DestroyObjectsAction::Fire() {
  for (const engine::Ref<engine::GameObject>& entry : sceneObjects) {
    if (engine::GameObject* target = entry.get()) engine::Destroy(target);
  }
}

}  // namespace flockguard
