#include "game/units/wolf_killer.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/analytics/variable_tracker.h"

namespace flockguard {

FG_DEFINE_TYPE(WolfKiller) {
  type.Field("_KillBar", &WolfKiller::_KillBar)
      .Field("_wolfsKills", &WolfKiller::_wolfsKills)
      .Method("KillWolf", &WolfKiller::KillWolf);
}

void WolfKiller::Start() {
  ShowKills();
  // Each level counts from nothing, whatever the scene holds.
  VariableTracker::UpdateValue(trackedKey, 0);
}

void WolfKiller::KillWolf() {
  ++_wolfsKills;
  ShowKills();
  VariableTracker::UpdateValue(trackedKey, _wolfsKills);
}

void WolfKiller::ShowKills() {
  if (engine::Text* bar = _KillBar.get()) bar->text = std::to_string(_wolfsKills);
}

}  // namespace flockguard
