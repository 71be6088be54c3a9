#include "game/session/game_time_hold.h"

#include "engine/reflect/type_builder.h"
#include "game/session/session.h"

namespace flockguard {

FG_DEFINE_TYPE(GameTimeHold) {}

void GameTimeHold::OnEnable() {
  // Outside a level (a menu, a test screen) there is no game time to stop.
  Session* session = Session::Instance();
  if (session == nullptr) return;
  held_ = session;
  session->GameTime().Hold(*this);
}

void GameTimeHold::OnDisable() {
  if (Session* session = held_.get()) session->GameTime().Release(*this);
  held_.reset();
}

}  // namespace flockguard
