/*
 * Rebuilds the ability bar from nothing: the buttons of the previous call are destroyed, then the
 * template is instantiated for each live ability and the copy is bound to that ability and the
 * controller. spawnedAbilityItems_ remembers the buttons, so that a repeated call replaces the bar
 * instead of extending it.
 */
#include "game/abilities/session_ui.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/abilities/abilities_controller.h"
#include "game/abilities/ability.h"
#include "game/abilities/ability_ui_item.h"

namespace flockguard {

FG_DEFINE_TYPE(SessionUI) {
  type.Field("abilitiesContent", &SessionUI::abilitiesContent)
      .Field("abilityItemTemplate", &SessionUI::abilityItemTemplate);
}

void SessionUI::SpawnAbilityItems(AbilitiesController& controller) {
  for (const engine::Ref<AbilityUIItem>& earlier : spawnedAbilityItems_) {
    if (earlier) engine::DestroyImmediate(&earlier->gameObject());
  }
  spawnedAbilityItems_.clear();
  const std::vector<engine::Ref<Ability>>& abilities = controller.SpawnedAbilities();
  // The old buttons are gone by this point, so a controller without abilities leaves none, and
  // missing references are not reported.
  if (abilities.empty()) return;
  if (!abilityItemTemplate || !abilitiesContent) {
    engine::Log::Error(
        "SessionUI of '{}': abilityItemTemplate and abilitiesContent must be set "
        "to show the abilities",
        name());
    return;
  }
  for (const engine::Ref<Ability>& entry : abilities) {
    Ability* ability = entry.get();
    if (ability == nullptr) continue;
    engine::GameObject* copy = engine::Instantiate(*abilityItemTemplate, abilitiesContent.get());
    if (copy == nullptr) return;  // the problems are logged by Instantiate
    auto* item = copy->GetComponent<AbilityUIItem>();
    if (item == nullptr) {
      engine::Log::Error("SessionUI of '{}': template '{}' holds no AbilityUIItem at its root",
                         name(), abilityItemTemplate->name());
      // The copy was already made under the bar, so it is removed before giving up. The same
      // template would fail for the remaining abilities too.
      engine::DestroyImmediate(copy);
      return;
    }
    item->SetAbility(*ability, controller);
    spawnedAbilityItems_.emplace_back(item);
  }
}

}  // namespace flockguard
