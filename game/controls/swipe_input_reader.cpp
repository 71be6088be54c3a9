/*
 * Adds drags and resting presses to the base reader's double taps. Update lets the base handle the
 * press, passes held frames to HeldStep and sends the stop command on release. HeldStep compares
 * each position with lastPosition, which it shares with the base class.
 */
#include "game/controls/swipe_input_reader.h"

#include <cmath>

#include "engine/input/primary_pointer.h"
#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"
#include "game/input/input_config.h"

namespace flockguard {

FG_DEFINE_TYPE(SwipeInputReader) {
  type.Field("_swipeMinDistance", &SwipeInputReader::swipeMinDistance_)
      .Field("RotateLeftCommand", &SwipeInputReader::rotateLeftCommand)
      .Field("RotateRightCommand", &SwipeInputReader::rotateRightCommand)
      .Field("StopRotateCommand", &SwipeInputReader::stopRotateCommand);
}

void SwipeInputReader::Update() {
  // Runs first: on a press during play it moves lastPosition to the pointer, so HeldStep does not
  // measure from where the previous drag ended.
  TouchInputReader::Update();
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (pointer.down) restSent_ = false;
  if (pointer.held) HeldStep(pointer.position);
  if (pointer.up && stopRotateCommand) stopRotateCommand->Execute();
}

void SwipeInputReader::HeldStep(const engine::Vector2& position) {
  const float dx = position.x - lastPosition.x;
  const float dy = position.y - lastPosition.y;
  // A resting finger asks once per hold, not every frame it rests.
  if (std::abs(dx) < tapMaxDistance_ && std::abs(dy) < tapMaxDistance_ && !restSent_) {
    restSent_ = true;
    SendStartOrPauseCommand();
  }
  const ControlType type = InputConfig::Instance().type;
  const bool sideways = std::abs(dx) > std::abs(dy);
  const bool rotate = (type == ControlType::LeftRigthSwipe && sideways) ||
                      (type == ControlType::UpDownSwipe && std::abs(dx) < std::abs(dy));
  if (rotate) {
    const float angle = engine::DeltaAngle(position.x, lastPosition.x);
    // With the default 12, a sideways step from x 100 to 85 gives dx -15 and turns right; 100 to
    // 90 turns neither way.
    if (dx < -swipeMinDistance_ && rotateRightCommand) rotateRightCommand->Execute(angle);
    if (dx > swipeMinDistance_ && rotateLeftCommand) rotateLeftCommand->Execute(angle);
  }
  // Stored even when no rotation was sent, so the minimum applies to one frame's movement, not to
  // a slow drag's sum.
  lastPosition = position;
}

}  // namespace flockguard
