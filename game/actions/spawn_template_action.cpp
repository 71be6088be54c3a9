/*
 * On each fire, copies the template at this object's pose, then parents the copy and schedules its
 * removal if asked to. Without a template it warns; if no copy comes back it stops quietly.
 */
#include "game/actions/spawn_template_action.h"

#include "engine/assets/instantiate.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SpawnTemplateAction) {
  type.Field("_template", &SpawnTemplateAction::objectTemplate)
      .Field("_attachToSelf", &SpawnTemplateAction::attachToSelf)
      .Field("IsTemporary", &SpawnTemplateAction::isTemporary)
      .Field("TemporaryLifespan", &SpawnTemplateAction::temporaryLifespan);
}

void SpawnTemplateAction::Fire() {
  if (!objectTemplate) {
    engine::Log::Warning("SpawnTemplateAction on '{}': it has no template", gameObject().name());
    return;
  }
  engine::GameObject* copy =
      engine::Instantiate(*objectTemplate, transform().position(), transform().rotation());
  if (copy == nullptr) return;
  // The copy was placed in world space, so that pose is kept while parenting; otherwise its
  // position would be read as an offset from this object.
  if (attachToSelf) copy->transform().SetParent(&transform(), true);
  if (isTemporary) engine::Destroy(copy, temporaryLifespan);
}

}  // namespace flockguard
