/*
 * Grants a skin as a reward: the current lookup turns the skin set here into an index and opens
 * it, or an error is logged when there is no index.
 */
#include "game/meta/unlock_skin.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/skin_data.h"
#include "game/meta/skin_lookup.h"

namespace flockguard {

FG_DEFINE_TYPE(UnlockSkin) {
  type.Field("SkinData", &UnlockSkin::skinData);
}

std::optional<int> UnlockSkin::SkinIndex() const {
  SkinLookup* skins = SkinLookup::Current();
  if (skins == nullptr || skinData == nullptr) return std::nullopt;
  return skins->GetSkinIndex(*skinData);
}

void UnlockSkin::TakeReward() {
  if (const std::optional<int> index = SkinIndex()) {
    // SkinIndex gives an index only after finding a current lookup, so the pointer is not checked
    // again.
    SkinLookup::Current()->OpenSkin(*index);
    return;
  }
  engine::Log::Error("Skin not found: {}", skinData ? skinData->Name() : "(no skin set)");
}

}  // namespace flockguard
