#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Activates or deactivates a scene object.
class SetActiveAction : public ActionBase {
  FG_REFLECTED(SetActiveAction, ActionBase)

 public:
  void Fire() override;

  engine::Ref<engine::GameObject> sceneObject;
  bool value = false;
};

}  // namespace flockguard
