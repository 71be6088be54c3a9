#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "game/controls/i_command.h"

namespace flockguard {

// Touches as commands while the level loop's play has started: two taps within
// `_doubleClickTime` seconds pause or resume. The first tap after the scene loaded is never the
// second of a pair.
class TouchInputReader : public engine::Behaviour {
  FG_REFLECTED(TouchInputReader, engine::Behaviour)

 public:
  void Update() override;

  // Executes PauseResumeCommand, if set.
  void SendStartOrPauseCommand();

  std::unique_ptr<ICommand> startGameCommand;
  std::unique_ptr<ICommand> pauseResumeCommand;
  engine::Vector2 lastPosition{0, 0};

 protected:
  // The reader's own frame, only while play has started.
  virtual void TouchStep();

  float tapMaxDistance_ = 0.1f;

 private:
  float doubleClickTime_ = 0.2f;
  bool tappedBefore_ = false;
  double lastClickTime_ = 0;
};

}  // namespace flockguard
