#pragma once

#include <string>

#include "engine/reflect/enum_table.h"
#include "game/triggers/mono_trigger.h"

namespace flockguard {

// Fires on a named virtual button of the input settings: the frame it is released (`Up`), the
// frame it is pressed (`Down`), or every frame it is held (`Hold`).
class ButtonMonoTrigger : public MonoTrigger {
  FG_REFLECTED(ButtonMonoTrigger, MonoTrigger)

 public:
  enum class Mode { Up = 0, Down = 1, Hold = 2 };

  void Update() override;

  std::string buttonName = "Fire 1";
  Mode mode = Mode::Up;
};

FG_ENUM(ButtonMonoTrigger::Mode, Up, Down, Hold)

}  // namespace flockguard
