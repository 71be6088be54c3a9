#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Destroys one scene object, at the end of the frame.
class DestroyObjectAction : public ActionBase {
  FG_REFLECTED(DestroyObjectAction, ActionBase)

 public:
  void Fire() override;

  engine::Ref<engine::GameObject> sceneObject;
};

}  // namespace flockguard
