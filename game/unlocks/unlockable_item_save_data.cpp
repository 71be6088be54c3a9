/*
 * Registers the two flags of an item's saved record for reflection, under their members' names.
 */
#include "game/unlocks/unlockable_item_save_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(UnlockableItemSaveData) {
  type.Field("IsUnlocked", &UnlockableItemSaveData::IsUnlocked)
      .Field("IsRewardEarned", &UnlockableItemSaveData::IsRewardEarned);
}

}  // namespace flockguard
