#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/skins/skin_container.h"

namespace flockguard {

// The character dresser: steps through designer-made looks and stores the chosen one's ID
// ("SkinIDG"). The buttons of a chooser call Next, Previous and UpdateSelected.
class PlayerSkins final : public engine::Behaviour {
  FG_REFLECTED(PlayerSkins, engine::Behaviour)

 public:
  // The most recently created dresser, or null.
  static PlayerSkins* Instance() { return instance_.get(); }

  void Awake() override;
  // Finds the stored choice; a stored ID no container has becomes the first container's.
  void Start() override;

  void NextSkin();
  void PreviousSkin();
  void UpdateSelected();
  // Hides every listed object that still exists.
  void SetActiveSkin();
  const SkinContainer& GetSkinData(int& index) const;

  std::vector<SkinContainer> containers;
  std::vector<engine::Ref<engine::GameObject>> allDeactivateObjects;
  int selectedIndex = 0;

 private:
  // An unlocked look becomes the stored choice and is shown; a locked one leaves the choice as
  // it was and the character keeps wearing it.
  void ApplySelected();
  const SkinContainer* Chosen() const;

  static inline engine::Ref<PlayerSkins> instance_;
};

}  // namespace flockguard
