#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_info.h"
#include "game/skins/skin_data_by_visual.h"
#include "game/unlocks/i_unlockable.h"

namespace flockguard {

// One skin slot: its look per visual theme, and what must hold before it can be opened (levels
// passed, hunters knocked out). A slot without conditions is opened by its price alone.
struct SkinInfo {
  FG_RECORD(SkinInfo)

  // Every condition holds (none counts as holding); asked in order, stopping at the first that
  // does not.
  bool ConditionsHold() const;

  std::vector<SkinDataByVisual> SkinVariantsByVisual;
  UnlockConditionList UnlockConditions;
  std::string SavingKey;
  // What the player is told opens the slot while its conditions do not hold ("PASS 3 LEVELS").
  std::string UnlockHint;
  bool IsUnlockFromStart = false;
  bool IsEarnedFromStart = false;
};

}  // namespace flockguard
