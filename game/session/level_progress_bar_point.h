#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/session/level_state.h"

namespace flockguard {

// One level's mark on the progress bar: exactly one of its three looks is shown.
class LevelProgressBarPoint final : public engine::Behaviour {
  FG_REFLECTED(LevelProgressBarPoint, engine::Behaviour)

 public:
  void SetState(LevelState state);

  engine::Ref<engine::GameObject> done;
  engine::Ref<engine::GameObject> current;
  engine::Ref<engine::GameObject> close;
};

}  // namespace flockguard
