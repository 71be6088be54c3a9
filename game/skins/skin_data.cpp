/*
 * Registers the fields of a skin asset and derives its name from its path.
 */
#include "game/skins/skin_data.h"

#include <filesystem>

#include "engine/assets/template.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinData) {
  type.Field("Icon", &SkinData::icon)
      .Field("ShopDefaultPrice", &SkinData::shopDefaultPrice)
      .Field("BodyMaterial", &SkinData::bodyMaterial)
      .Field("Accessory", &SkinData::accessory);
}

std::string SkinData::Name() const {
  // stem drops the folders and the last extension only: "skins/fox.v2.asset" gives "fox.v2".
  return std::filesystem::path(path()).stem().string();
}

}  // namespace flockguard
