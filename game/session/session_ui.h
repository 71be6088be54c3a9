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

class Ability;
class AbilityUIItem;

// The level's own interface: the ability bar and the template of its buttons.
class SessionUI final : public engine::Behaviour {
  FG_REFLECTED(SessionUI, engine::Behaviour)

 public:
  // Replaces the buttons of an earlier call with one button per ability, in order, at the end
  // of the bar.
  void SpawnAbilityItems(const std::vector<engine::Ref<Ability>>& abilities);
  const std::vector<engine::Ref<AbilityUIItem>>& SpawnedAbilityItems() const {
    return spawnedAbilityItems;
  }

  engine::Ref<engine::Transform> abilitiesContent;
  std::shared_ptr<engine::Template> abilityItemTemplate;

 private:
  std::vector<engine::Ref<AbilityUIItem>> spawnedAbilityItems;
};

}  // namespace flockguard
