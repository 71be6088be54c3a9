/*
 * Watches the finish for player units and passes the first arrival on to the Session; its own
 * renderer is switched off at start.
 */
#include "game/session/win_trigger.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/session/session.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(WinTrigger) {
  type.Field("isTriggered", &WinTrigger::isTriggered);
}

void WinTrigger::Start() {
  if (auto* look = GetComponent<engine::Renderer>()) look->set_enabled(false);
}

void WinTrigger::OnTriggerEnter(engine::Collider& other) {
  // The collider may sit on a child object of the unit, so the search goes up through the parents.
  Unit* unit = other.GetComponentInParent<Unit>();
  if (unit == nullptr || !unit->IsPlayerUnit()) return;
  // Comes before the isTriggered test, so that later arrivals celebrate too.
  unit->SetWin();
  if (isTriggered) return;
  isTriggered = true;
  if (Session* session = Session::Instance()) {
    session->Win();
  } else {
    engine::Log::Error("WinTrigger '{}': a player unit arrived but there is no Session to win",
                       name());
  }
}

}  // namespace flockguard
