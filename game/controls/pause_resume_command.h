#pragma once

#include "game/controls/i_command.h"

namespace flockguard {

// Asks the level loop to pause, or to go on ("Pause" toggles).
class PauseResumeCommand final : public ICommand {
  FG_REFLECTED(PauseResumeCommand, ICommand)

 public:
  void Execute() override;
};

}  // namespace flockguard
