/*
 * Counts kills and passes each new total to the text bar and the tracked statistic.
 */
#include "game/units/wolf_killer.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/analytics/variable_tracker.h"

namespace flockguard {

FG_DEFINE_TYPE(WolfKiller) {
  type.Field("_KillBar", &WolfKiller::killBar)
      .Field("_wolfsKills", &WolfKiller::wolfsKills)
      .Method("KillWolf", &WolfKiller::KillWolf);
}

void WolfKiller::Awake() {
  instance_ = this;
}

void WolfKiller::Start() {
  ShowKills();
  // Each level counts from nothing, whatever the scene holds.
  VariableTracker::UpdateValue(trackedKey, 0);
}

void WolfKiller::KillWolf() {
  // The count goes up before it is shown and tracked, so both get the new total: from 2, the bar
  // and the statistic receive 3.
  ++wolfsKills;
  ShowKills();
  VariableTracker::UpdateValue(trackedKey, wolfsKills);
}

void WolfKiller::ShowKills() {
  if (engine::Text* bar = killBar.get()) bar->text = std::to_string(wolfsKills);
}

}  // namespace flockguard
