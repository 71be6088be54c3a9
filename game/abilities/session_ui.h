#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace flockguard {

class AbilitiesController;
class AbilityUIItem;

// The level's own interface: the ability bar and the template of its buttons.
class SessionUI final : public engine::Behaviour {
  FG_REFLECTED(SessionUI, engine::Behaviour)

 public:
  // Replaces the buttons of an earlier call with one button per ability of `controller`, in
  // order, at the end of the bar; a click on one selects its ability through `controller`.
  void SpawnAbilityItems(AbilitiesController& controller);
  const std::vector<engine::Ref<AbilityUIItem>>& SpawnedAbilityItems() const {
    return spawnedAbilityItems_;
  }

  engine::Ref<engine::Transform> abilitiesContent;
  std::shared_ptr<engine::Template> abilityItemTemplate;

 private:
  std::vector<engine::Ref<AbilityUIItem>> spawnedAbilityItems_;
};

}  // namespace flockguard
