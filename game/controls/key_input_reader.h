#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "game/controls/i_command.h"

namespace flockguard {

// Keys as commands, whatever the state of play: each key pressed this frame executes its
// command, if set. The quick-land key has none.
class KeyInputReader final : public engine::Behaviour {
  FG_REFLECTED(KeyInputReader, engine::Behaviour)

 public:
  void Update() override;

  std::string startGameKey = "return";
  std::string pauseResumeKey = "space";
  std::string rotateLeftKey = "left";
  std::string rotateRightKey = "right";
  std::string quickLandKey = "down";

  std::unique_ptr<ICommand> startGameCommand;
  std::unique_ptr<ICommand> pauseResumeCommand;
  std::unique_ptr<ICommand> rotateLeftCommand;
  std::unique_ptr<ICommand> rotateRightCommand;
  std::unique_ptr<ICommand> stopRotateCommand;
};

}  // namespace flockguard
