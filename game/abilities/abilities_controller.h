#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Material;
class Template;
}  // namespace engine

namespace flockguard {

class Ability;
class AbilityInfo;
class CameraController;
class ChangingVisualObject;
class SessionUI;

// The level's abilities: made from their templates under the level camera, one button each on
// the bar, and at most one of them active. A selection is told to onAbilitySelected, for the
// level objects the ability can act on to be highlighted.
class AbilitiesController final : public engine::Behaviour {
  FG_REFLECTED(AbilitiesController, engine::Behaviour)

 public:
  // Replaces the abilities and buttons of an earlier set-up; with selectFirstOnSetup, selects the
  // first of them.
  void SetupAbilities();
  // Activates the abilities made with `info`, deactivates the others, then tells
  // onAbilitySelected.
  void SelectAbility(const std::shared_ptr<AbilityInfo>& info);
  // Shakes and redresses those of `visualObjects` an ability like `info` can act on and restores
  // the others; the mine hand leaves every look as it is.
  void Highlight(const AbilityInfo& info,
                 const std::vector<engine::Ref<ChangingVisualObject>>& visualObjects) const;
  // The first ability made with `info`, or null.
  Ability* GetAbilityByInfo(const std::shared_ptr<AbilityInfo>& info) const;

  const std::vector<engine::Ref<Ability>>& SpawnedAbilities() const { return spawnedAbilities_; }
  Ability* CurrentAbility() const { return currentAbility_.get(); }

  engine::Ref<CameraController> cameraController;
  engine::Ref<SessionUI> ui;
  // In bar order.
  std::vector<std::shared_ptr<engine::Template>> abilityTemplates;
  // Worn for a moment by the objects the selected ability can act on.
  std::shared_ptr<engine::Material> abilityMaterial;
  // Levels that teach nothing start with an ability in hand, so the first drag does something.
  bool selectFirstOnSetup = false;
  // Set by the session, which knows the level's objects to highlight.
  std::function<void(const AbilityInfo&)> onAbilitySelected;

 private:
  void InitializeAbilities();

  std::vector<engine::Ref<Ability>> spawnedAbilities_;
  engine::Ref<Ability> currentAbility_;
  engine::Ref<Ability> prevAbility_;
};

}  // namespace flockguard
