/*
 * Makes a level's abilities from templates, parents them to the current level camera and switches
 * between them. SetupAbilities runs first: it replaces the earlier copies, has the UI spawn its
 * buttons, and may then select an ability. SelectAbility finds its target by AbilityInfo, toggles
 * the game objects and button outlines, and reports the choice through onAbilitySelected.
 * Highlight takes an AbilityInfo and a list of level objects, and decides by their components
 * which of them the ability can act on.
 */
#include "game/abilities/abilities_controller.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "game/abilities/ability.h"
#include "game/abilities/ability_info.h"
#include "game/abilities/ability_ui_item.h"
#include "game/abilities/session_ui.h"
#include "game/abilities/touch_movable_object.h"
#include "game/camera/camera_controller.h"
#include "game/hazards/explodable.h"
#include "game/slicing/sliceable.h"
#include "game/units/changing_visual_object.h"
#include "game/units/scalable.h"

namespace flockguard {
namespace {

// Whether an ability of `type` can act on `object`.
bool CanActOn(AbilityType type, const engine::GameObject& object) {
  switch (type) {
    case AbilityType::Laser:
      return object.GetComponent<Explodable>() != nullptr ||
             object.GetComponent<Sliceable>() != nullptr;
    case AbilityType::Move:
      return object.GetComponent<TouchMovableObject>() != nullptr;
    case AbilityType::ScaleMinus:
    case AbilityType::ScalePlus:
      return object.GetComponent<Scalable>() != nullptr;
    case AbilityType::Mine:
      break;
  }
  return false;
}

// An ability that has no button yet, or whose button is gone, is passed over silently.
void ShowSelected(const Ability& ability, bool selected) {
  if (AbilityUIItem* item = ability.GetAbilityUIItem()) item->ShowSelected(selected);
}

}  // namespace

FG_DEFINE_TYPE(AbilitiesController) {
  type.Field("cameraController", &AbilitiesController::cameraController)
      .Field("ui", &AbilitiesController::ui)
      .Field("abilityTemplates", &AbilitiesController::abilityTemplates)
      .Field("abilityMaterial", &AbilitiesController::abilityMaterial)
      .Field("selectFirstOnSetup", &AbilitiesController::selectFirstOnSetup)
      .Method("SetupAbilities", &AbilitiesController::SetupAbilities);
}

void AbilitiesController::SetupAbilities() {
  InitializeAbilities();
  if (!ui) {
    engine::Log::Error(
        "AbilitiesController of '{}': no SessionUI set; the abilities get no buttons", name());
    return;
  }
  // Buttons come before the selection below, because ShowSelected reaches an outline only through
  // the UI item the ability already has.
  ui->SpawnAbilityItems(*this);
  if (!selectFirstOnSetup) return;
  // Entries that are gone or carry no AbilityInfo are passed over, since SelectAbility needs one:
  // if the first has none and the second does, the second is selected.
  for (const engine::Ref<Ability>& first : spawnedAbilities_) {
    if (first && first->GetAbilityInfo()) {
      SelectAbility(first->GetAbilityInfo());
      return;
    }
  }
}

void AbilitiesController::InitializeAbilities() {
  // The earlier copies go before the camera is checked, so a set-up that finds no camera ends with
  // an empty list, not with abilities of the previous set-up.
  for (const engine::Ref<Ability>& earlier : spawnedAbilities_) {
    if (earlier) engine::DestroyImmediate(&earlier->gameObject());
  }
  spawnedAbilities_.clear();

  engine::Camera* camera = cameraController ? cameraController->CurCamera() : nullptr;
  if (camera == nullptr) {
    engine::Log::Error("AbilitiesController of '{}': no level camera to carry the abilities",
                       name());
    return;
  }
  // A template that fails is skipped without leaving a gap: from A, an unset entry and B,
  // spawnedAbilities_ holds A and B, so its indices need not match those of abilityTemplates.
  for (std::size_t i = 0; i < abilityTemplates.size(); ++i) {
    const engine::Template* source = abilityTemplates[i].get();
    if (source == nullptr) {
      engine::Log::Error("AbilitiesController of '{}': abilityTemplates[{}] is not set", name(), i);
      continue;
    }
    engine::GameObject* copy = engine::Instantiate(*source, &camera->transform());
    if (copy == nullptr) continue;  // the problems are logged by Instantiate
    auto* ability = copy->GetComponent<Ability>();
    if (ability == nullptr) {
      engine::Log::Error("AbilitiesController of '{}': template '{}' holds no Ability at its root",
                         name(), source->name());
      engine::DestroyImmediate(copy);
      continue;
    }
    ability->SetAbilityCamera(camera);
    // Copies wait inactive until SelectAbility activates one, so they neither read the pointer nor
    // change their charge before that.
    copy->SetActive(false);
    spawnedAbilities_.emplace_back(ability);
  }
}

void AbilitiesController::SelectAbility(const std::shared_ptr<AbilityInfo>& info) {
  if (!info) {
    engine::Log::Error("AbilitiesController of '{}': SelectAbility needs an AbilityInfo", name());
    return;
  }
  // The old outline is cleared before the loop sets the new one. In the reverse order, selecting
  // the same ability twice would leave its button looking idle.
  if (Ability* previous = prevAbility_.get()) ShowSelected(*previous, false);
  for (const engine::Ref<Ability>& entry : spawnedAbilities_) {
    Ability* ability = entry.get();
    if (ability == nullptr) continue;
    // This compares shared pointers, not contents: a second AbilityInfo with equal values does not
    // match.
    if (ability->GetAbilityInfo() == info) {
      ability->gameObject().SetActive(true);
      currentAbility_ = ability;
      ShowSelected(*ability, true);
    } else {
      ability->gameObject().SetActive(false);
    }
  }
  prevAbility_ = currentAbility_;
  // Told last, so a listener that asks for CurrentAbility already gets the new selection.
  if (onAbilitySelected) onAbilitySelected(*info);
}

Ability* AbilitiesController::GetAbilityByInfo(const std::shared_ptr<AbilityInfo>& info) const {
  for (const engine::Ref<Ability>& entry : spawnedAbilities_) {
    if (Ability* ability = entry.get(); ability != nullptr && ability->GetAbilityInfo() == info)
      return ability;
  }
  return nullptr;
}

void AbilitiesController::Highlight(
    const AbilityInfo& info,
    const std::vector<engine::Ref<ChangingVisualObject>>& visualObjects) const {
  // The mine hand acts on the ground: whatever is highlighted stays as it is.
  if (info.abilityType == AbilityType::Mine) return;
  for (const engine::Ref<ChangingVisualObject>& entry : visualObjects) {
    // The list was collected at the start; an object destroyed since ends the walk.
    ChangingVisualObject* visual = entry.get();
    if (visual == nullptr) break;
    // Objects out of reach are restored as well, which clears the previous ability's highlight:
    // one with only an Explodable is dressed for Laser and goes back to its default look when Move
    // is selected.
    if (CanActOn(info.abilityType, visual->gameObject())) {
      visual->Shake();
      visual->ChangeMaterial(abilityMaterial);
    } else {
      visual->ChangeVisualToDefault();
    }
  }
}

}  // namespace flockguard
