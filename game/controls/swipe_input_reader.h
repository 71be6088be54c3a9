#pragma once

#include <memory>

#include "game/controls/rotate_command.h"
#include "game/controls/touch_input_reader.h"

namespace flockguard {

// The touch reader, and while the pointer is down: a finger resting in place sends the pause
// command once per hold, and a drag sideways (or up and down, by InputConfig's scheme) sends a
// rotation; the release sends StopRotateCommand.
class SwipeInputReader final : public TouchInputReader {
  FG_REFLECTED(SwipeInputReader, TouchInputReader)

 public:
  void Update() override;

  std::unique_ptr<RotateCommand> rotateLeftCommand;
  std::unique_ptr<RotateCommand> rotateRightCommand;
  std::unique_ptr<ICommand> stopRotateCommand;

 private:
  void HeldStep(const engine::Vector2& position);

  float swipeMinDistance_ = 12;
  bool restSent_ = false;
};

}  // namespace flockguard
