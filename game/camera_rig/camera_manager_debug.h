#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard {

// Steps the rig's states from the keyboard while a level is being tuned.
class CameraManagerDebug final : public engine::Behaviour {
  FG_REFLECTED(CameraManagerDebug, engine::Behaviour)

 public:
  std::string nextStateKey = "e";
  std::string previousStateKey = "q";

  void Update() override;
};

}  // namespace flockguard
