#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/framework/object_config.h"
#include "game/skins/skin_info.h"

namespace flockguard {

class SkinData;
class VisualData;

// The skin slots of the game; a skin index is a slot's position.
class SkinsConfig final : public ObjectConfig<SkinsConfig> {
  FG_REFLECTED(SkinsConfig, ObjectConfig<SkinsConfig>)

 public:
  // The slot that holds `skin` in any theme. Throws std::invalid_argument "Skin not found: " +
  // the skin's name when none does.
  int GetSkinIndex(const SkinData& skin) const;
  // The same without the error.
  std::optional<int> FindSkinIndex(const SkinData& skin) const;
  // The slot's skin in `visualVariant`. Throws std::invalid_argument "Visual not found: " + the
  // theme's name when the slot has none for it, std::out_of_range for an index beyond the slots.
  std::shared_ptr<SkinData> GetSkin(int index, const VisualData* visualVariant) const;
  // In the selected theme.
  std::shared_ptr<SkinData> GetSkin(int index) const;
  // One skin a slot, in slot order.
  std::vector<std::shared_ptr<SkinData>> GetAllSkins(const VisualData* variant) const;
  std::vector<std::shared_ptr<SkinData>> GetAllSkins() const;

  int SkinCount() const { return static_cast<int>(UnlockedSkinsByGameProgress.size()); }
  // Null for an index beyond the slots.
  const SkinInfo* Slot(int index) const;

  int UnlockFromStartIndex = 0;
  std::vector<SkinInfo> UnlockedSkinsByGameProgress;
};

}  // namespace flockguard
