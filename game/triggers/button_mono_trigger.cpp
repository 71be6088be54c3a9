/*
 * Polls the named button once per Update and fires at most once in it, with the mode choosing
 * which input query counts.
 */
#include "game/triggers/button_mono_trigger.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ButtonMonoTrigger) {
  type.Field("_buttonName", &ButtonMonoTrigger::buttonName)
      .Field("_mode", &ButtonMonoTrigger::mode);
}

void ButtonMonoTrigger::Update() {
  // Stays false for a mode value outside the three cases, so such a trigger does not fire.
  bool fires = false;
  switch (mode) {
    case Mode::Up:
      fires = engine::Input::GetButtonUp(buttonName);
      break;
    case Mode::Down:
      fires = engine::Input::GetButtonDown(buttonName);
      break;
    case Mode::Hold:
      fires = engine::Input::GetButton(buttonName);
      break;
  }
  if (fires) FireAction();
}

}  // namespace flockguard
