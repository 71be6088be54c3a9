/*
 * Turns a level's state into what its mark shows: SetState activates the object of that state and
 * deactivates the other two, whatever was active before. An object that is not set is skipped.
 */
#include "game/session/level_progress_bar_point.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelProgressBarPoint) {
  type.Field("done", &LevelProgressBarPoint::done)
      .Field("current", &LevelProgressBarPoint::current)
      .Field("close", &LevelProgressBarPoint::close);
}

void LevelProgressBarPoint::SetState(LevelState state) {
  if (done) done->SetActive(state == LevelState::Done);
  if (current) current->SetActive(state == LevelState::Current);
  if (close) close->SetActive(state == LevelState::Close);
}

}  // namespace flockguard
