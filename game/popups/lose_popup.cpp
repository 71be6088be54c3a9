#include "game/popups/lose_popup.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/session/session.h"
#include "game/session/session_level.h"
#include "game/units/session_units.h"

namespace flockguard {

FG_DEFINE_TYPE(LosePopup) {
  type.Field("_needExitTime", &LosePopup::needExitTime)
      .Field("_exitTime", &LosePopup::exitTime)
      .Field("_reasonText", &LosePopup::reasonText)
      .Field("_reasons", &LosePopup::reasons)
      .Method("RestartLevel", &LosePopup::RestartLevel);
}

void LosePopup::OnStart() {
  ShowReason();
  if (needExitTime) exitWait_ = StartRoutine(ExitWait());
}

void LosePopup::ShowReason() {
  engine::Text* shown = reasonText.get();
  const Session* session = Session::Instance();
  if (shown == nullptr || session == nullptr || session->Units() == nullptr) return;
  const std::optional<DeathCause> cause = session->Units()->MostCommonPlayerDeath();
  if (!cause) return;
  for (const LossReason& reason : reasons) {
    if (reason.cause != *cause) continue;
    shown->text = reason.text;
    return;
  }
}

void LosePopup::RestartLevel() {
  // Restarting by hand makes the timed exit moot; it must not restart a second time.
  StopRoutine(exitWait_);
  Close();
  SessionLevel* level = Session::Instance() != nullptr ? Session::Instance()->Level() : nullptr;
  // Without a session the scene runs the level loop, which starts the level again at "Restart".
  if (level == nullptr) {
    EventManager::Invoke(MainEnumEvent::Restart);
    return;
  }
  level->RestartLevel();
}

engine::Routine LosePopup::ExitWait() {
  co_await engine::WaitRealtime{exitTime};
  // This routine is ending anyway; it must not stop itself while it runs.
  exitWait_ = {};
  RestartLevel();
}

}  // namespace flockguard
