/*
 * Registers the fields of a skin slot and checks its unlock conditions.
 */
#include "game/skins/skin_info.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinInfo) {
  type.Field("SkinVariantsByVisual", &SkinInfo::SkinVariantsByVisual)
      .Field("UnlockConditions", &SkinInfo::UnlockConditions)
      .Field("SavingKey", &SkinInfo::SavingKey)
      .Field("UnlockHint", &SkinInfo::UnlockHint)
      .Field("IsUnlockFromStart", &SkinInfo::IsUnlockFromStart)
      .Field("IsEarnedFromStart", &SkinInfo::IsEarnedFromStart);
}

bool SkinInfo::ConditionsHold() const {
  for (const auto& condition : UnlockConditions) {
    // A null entry is skipped and counts as met, so a list with one null entry holds just as an
    // empty one does.
    if (condition != nullptr && !condition->IsMatch()) return false;
  }
  return true;
}

}  // namespace flockguard
