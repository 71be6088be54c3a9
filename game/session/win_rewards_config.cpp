/*
 * Looks up what winning a scene pays: the first entry whose scene name matches exactly gives the
 * count, and one currency serves all entries.
 */
#include "game/session/win_rewards_config.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(WinReward) {
  type.Field("Scene", &WinReward::scene).Field("Count", &WinReward::count);
}

FG_DEFINE_TYPE(WinRewardsConfig) {
  type.Field("Currency", &WinRewardsConfig::currency).Field("Levels", &WinRewardsConfig::levels);
}

std::optional<CurrencyReward> WinRewardsConfig::RewardFor(std::string_view scene) const {
  const auto found = std::find_if(levels.begin(), levels.end(),
                                  [scene](const WinReward& level) { return level.scene == scene; });
  // A missing entry stays distinct from one with count 0, which still yields a reward, so the
  // caller can report it.
  if (found == levels.end()) return std::nullopt;
  return CurrencyReward(currency, found->count);
}

}  // namespace flockguard
