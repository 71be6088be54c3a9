/*
 * Grants one skin as a reward by turning its SkinData into a slot index and opening that index in
 * SkinsManager. The lookup behind CanTakeReward is the one TakeReward uses, so both agree on which
 * skins can be given.
 */
#include "game/skins/unlock_skin.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/skins/skin_data.h"
#include "game/skins/skins_config.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(UnlockSkin) {
  type.Field("SkinData", &UnlockSkin::skinData);
}

std::optional<int> UnlockSkin::SkinIndex() const {
  if (skinData == nullptr) return std::nullopt;
  try {
    return SkinsConfig::Instance().FindSkinIndex(*skinData);
  } catch (const ConfigError&) {
    // A game without skins knows no skin to give.
    return std::nullopt;
  }
}

void UnlockSkin::TakeReward() {
  if (const std::optional<int> index = SkinIndex()) {
    SkinsManager::OpenSkin(*index);
    return;
  }
  engine::Log::Error("Skin not found: {}", skinData ? skinData->Name() : "(no skin set)");
}

}  // namespace flockguard
