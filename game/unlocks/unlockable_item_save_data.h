#pragma once

#include "engine/reflect/type_info.h"

namespace flockguard {

// The two stored flags of an unlockable item.
struct UnlockableItemSaveData {
  FG_RECORD(UnlockableItemSaveData)

  bool IsUnlocked = false;
  bool IsRewardEarned = false;
};

}  // namespace flockguard
