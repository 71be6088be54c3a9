/*
 * Picks one of two actions by the Shift keys as they are at the moment of the fire. If the picked
 * one is unset, FireInner warns and the other is not tried.
 */
#include "game/actions/shift_splitter_action.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ShiftSplitterAction) {
  type.Field("_shiftAction", &ShiftSplitterAction::shiftAction)
      .Field("_standardAction", &ShiftSplitterAction::standardAction);
}

void ShiftSplitterAction::Fire() {
  const bool shift = engine::Input::GetKey("left shift") || engine::Input::GetKey("right shift");
  FireInner(shift ? shiftAction : standardAction);
}

}  // namespace flockguard
