/*
 * Answers lookups between skin slots, themes and skins. Index-based reads pass through Slot for
 * the range check and then search the slot's pairs for the theme; reverse lookups scan the slots
 * for a skin. Overloads without a theme take it from VisualManager's current selection.
 */
#include "game/skins/skins_config.h"

#include <stdexcept>
#include <string>

#include "engine/reflect/type_builder.h"
#include "game/skins/skin_data.h"
#include "game/unlocks/visual_data.h"
#include "game/unlocks/visual_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinsConfig) {
  type.Field("UnlockFromStartIndex", &SkinsConfig::UnlockFromStartIndex)
      .Field("UnlockedSkinsByGameProgress", &SkinsConfig::UnlockedSkinsByGameProgress);
}

// Matches by address, not by name or content, and returns the lowest slot when a skin is listed in
// several.
std::optional<int> SkinsConfig::FindSkinIndex(const SkinData& skin) const {
  for (int i = 0; i < SkinCount(); ++i) {
    for (const SkinDataByVisual& pair :
         UnlockedSkinsByGameProgress[static_cast<std::size_t>(i)].SkinVariantsByVisual) {
      if (pair.Skin.get() == &skin) return i;
    }
  }
  return std::nullopt;
}

int SkinsConfig::GetSkinIndex(const SkinData& skin) const {
  if (const std::optional<int> index = FindSkinIndex(skin)) return *index;
  throw std::invalid_argument("Skin not found: " + skin.Name());
}

const SkinInfo* SkinsConfig::Slot(int index) const {
  // With 3 slots, 0 to 2 pass, while -1 and 3 give null.
  if (index < 0 || index >= SkinCount()) return nullptr;
  return &UnlockedSkinsByGameProgress[static_cast<std::size_t>(index)];
}

std::shared_ptr<SkinData> SkinsConfig::GetSkin(int index, const VisualData* visualVariant) const {
  const SkinInfo* slot = Slot(index);
  if (slot == nullptr) {
    throw std::out_of_range("skin index " + std::to_string(index) + " is not one of the " +
                            std::to_string(SkinCount()) + " skins of SkinsConfig");
  }
  for (const SkinDataByVisual& pair : slot->SkinVariantsByVisual) {
    // A null visualVariant is not an error in itself: it matches a pair whose Visual is null too.
    // When a theme is listed twice, the first pair wins.
    if (pair.Visual.get() == visualVariant) return pair.Skin;
  }
  throw std::invalid_argument("Visual not found: " +
                              (visualVariant ? visualVariant->Name() : std::string("(none)")));
}

std::shared_ptr<SkinData> SkinsConfig::GetSkin(int index) const {
  return GetSkin(index, VisualManager::SelectedVisual().get());
}

std::vector<std::shared_ptr<SkinData>> SkinsConfig::GetAllSkins(const VisualData* variant) const {
  std::vector<std::shared_ptr<SkinData>> skins;
  // One slot lacking the theme makes GetSkin throw, so the caller gets no partial list.
  for (int i = 0; i < SkinCount(); ++i)
    skins.push_back(GetSkin(i, variant));
  return skins;
}

std::vector<std::shared_ptr<SkinData>> SkinsConfig::GetAllSkins() const {
  return GetAllSkins(VisualManager::SelectedVisual().get());
}

}  // namespace flockguard
