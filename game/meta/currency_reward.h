#pragma once

#include "engine/reflect/type_info.h"

namespace flockguard {

// A reward of some amount of a currency, handed to the win popup.
struct CurrencyReward {
  FG_RECORD(CurrencyReward)

  int count = 0;
};

}  // namespace flockguard
