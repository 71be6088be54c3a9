#pragma once

#include <memory>
#include <vector>

#include "game/framework/object_config.h"

namespace flockguard {

class Currency;

// The currencies the game uses; the position in the list is a currency's number for the
// developer console.
class CurrencyConfig final : public ObjectConfig<CurrencyConfig> {
  FG_REFLECTED(CurrencyConfig, ObjectConfig<CurrencyConfig>)

 public:
  std::vector<std::shared_ptr<Currency>> usedInGame;
};

}  // namespace flockguard
