#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_info.h"
#include "game/framework/object_config.h"
#include "game/meta/currency_reward.h"

namespace flockguard {

class Currency;

// What winning one level pays.
struct WinReward {
  FG_RECORD(WinReward)

  std::string scene;  // the level's scene name
  int count = 0;
};

// What each level pays for its win, in one currency ("Configs/WinRewardsConfig"). Apart from
// the level scenes, so that the rewards of every level can be read and balanced side by side.
class WinRewardsConfig final : public ObjectConfig<WinRewardsConfig> {
  FG_REFLECTED(WinRewardsConfig, ObjectConfig<WinRewardsConfig>)

 public:
  // The reward for winning `scene`; none for a scene the table does not name.
  std::optional<CurrencyReward> RewardFor(std::string_view scene) const;

  std::shared_ptr<Currency> currency;
  std::vector<WinReward> levels;
};

}  // namespace flockguard
