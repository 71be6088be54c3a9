/*
 * Ties a skin item to the skin store through the skin's index. The index is looked up on each call
 * and not kept here, so Select and IsSelected use the configuration as it stands.
 */
#include "game/skins/skin_select.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/skins/skin_data.h"
#include "game/skins/skins_config.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinSelect) {
  type.Field("Skin", &SkinSelect::skin);
}

void SkinSelect::Select() {
  const std::optional<int> index =
      skin ? SkinsConfig::Instance().FindSkinIndex(*skin) : std::nullopt;
  if (!index) {
    engine::Log::Warning("Skin not found: {}", skin ? skin->Name() : std::string("(none)"));
    return;
  }
  SkinsManager::SetSelectedSkinIndex(*index);
}

bool SkinSelect::IsSelected() const {
  const std::optional<int> index =
      skin ? SkinsConfig::Instance().FindSkinIndex(*skin) : std::nullopt;
  // An empty index is ruled out before it is read, so a null or unlisted skin gives false.
  return index.has_value() && *index == SkinsManager::SelectedSkinIndex();
}

}  // namespace flockguard
