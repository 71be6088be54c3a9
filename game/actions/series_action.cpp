#include "game/actions/series_action.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SeriesAction) {
  type.Field("_actions", &SeriesAction::actions);
}

void SeriesAction::Fire() {
  // A copy: an action of the series may change it (a spawned copy wiring itself in).
  const std::vector<engine::Ref<ActionBase>> series = actions;
  for (const engine::Ref<ActionBase>& action : series)
    FireInner(action);
}

}  // namespace flockguard
