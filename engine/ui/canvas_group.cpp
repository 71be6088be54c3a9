/*
 * Works out how canvas groups affect an object by walking from it up to the root on each call,
 * with nothing cached.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(CanvasGroup) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
  Effect effect;
  for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    const CanvasGroup* group = at->gameObject().GetComponent<CanvasGroup>();
    if (group == nullptr || !group->enabled()) continue;
    // Clamping each group before multiplying keeps one from brightening another: alphas 0.5 and 2
    // give 0.5, not 1, and 0.5 under 0.5 gives 0.25.
    effect.alpha *= Clamp01(group->alpha);
    effect.interactable = effect.interactable && group->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
  }
  return effect;
}

}  // namespace engine
