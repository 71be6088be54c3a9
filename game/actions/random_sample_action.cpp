/*
 * Draws one index into the list and fires that entry; an empty list gives a warning and no draw.
 */
#include "game/actions/random_sample_action.h"

#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RandomSampleAction) {
  type.Field("_actions", &RandomSampleAction::actions);
}

void RandomSampleAction::Fire() {
  if (actions.empty()) {
    engine::Log::Warning("RandomSampleAction on '{}': no actions to choose from",
                         gameObject().name());
    return;
  }
  // The upper bound is exclusive: three actions give 0, 1 or 2. An unset entry can be drawn too,
  // and FireInner then warns.
  const int chosen = engine::Random::Current().Range(0, static_cast<int>(actions.size()));
  FireInner(actions[static_cast<std::size_t>(chosen)]);
}

}  // namespace flockguard
