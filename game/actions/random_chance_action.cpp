#include "game/actions/random_chance_action.h"

#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RandomChanceAction) {
  type.Field("PercentageChance", &RandomChanceAction::percentageChance)
      .Field("_action", &RandomChanceAction::action);
}

void RandomChanceAction::Fire() {
  // A draw of 0 to 99 below the chance: exactly `PercentageChance` of the hundred draws fire.
  if (engine::Random::Current().Range(0, 100) < percentageChance) FireInner(action);
}

}  // namespace flockguard
