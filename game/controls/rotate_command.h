#pragma once

#include "game/controls/i_command.h"

namespace flockguard {

// A turn by an angle in degrees. It does nothing: the scene wires a kind that turns something.
class RotateCommand : public ICommand {
  FG_REFLECTED(RotateCommand, ICommand)

 public:
  void Execute() override {}
  virtual void Execute(float /*angle*/) {}
};

}  // namespace flockguard
