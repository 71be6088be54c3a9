#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_action.h"

namespace flockguard {

// Shows and hides groups of scene objects when told; whatever else the scene wires to its
// events runs with them.
class TutorialActiveStateAction final : public TutorialAction {
  FG_REFLECTED(TutorialActiveStateAction, TutorialAction)

 public:
  void Awake() override;

  // It has no condition to wait for.
  void StartActions() override {}
  void OnTurnOnObjects();
  void OnTurnOffObjects();

  std::vector<engine::Ref<engine::GameObject>> turnOnObjects;
  std::vector<engine::Ref<engine::GameObject>> turnOffObjects;
  engine::CallbackList onTurnOn;
  engine::CallbackList onTurnOff;

 private:
  void SetActive(const std::vector<engine::Ref<engine::GameObject>>& group, const char* field,
                 bool active) const;
};

}  // namespace flockguard
