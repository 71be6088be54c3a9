/*
 * Recognises double taps. Each press during play records its position and time, and one that
 * follows the last closely enough runs the pause command.
 */
#include "game/controls/touch_input_reader.h"

#include "engine/core/time.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "game/flow/game_logic.h"

namespace flockguard {

FG_DEFINE_TYPE(TouchInputReader) {
  type.Field("_tapMaxDistance", &TouchInputReader::tapMaxDistance_)
      .Field("_doubleClickTime", &TouchInputReader::doubleClickTime_)
      .Field("StartGameCommand", &TouchInputReader::startGameCommand)
      .Field("PauseResumeCommand", &TouchInputReader::pauseResumeCommand);
}

void TouchInputReader::Update() {
  if (GameLogic::IsStarted()) TouchStep();
}

void TouchInputReader::TouchStep() {
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (!pointer.down) return;
  lastPosition = pointer.position;
  const double now = engine::Time::timeSinceLevelLoad();
  // With the default 0.2, presses at 1.00 and 1.15 make a pair. A third at 1.30 pairs with the
  // second and sends the command again, since every press becomes the next one's reference.
  if (tappedBefore_ && now - lastClickTime_ <= doubleClickTime_) SendStartOrPauseCommand();
  tappedBefore_ = true;
  lastClickTime_ = now;
}

void TouchInputReader::SendStartOrPauseCommand() {
  if (pauseResumeCommand) pauseResumeCommand->Execute();
}

}  // namespace flockguard
