/*
 * Registers the theme asset with no fields and derives its name from the asset's path.
 */
#include "game/unlocks/visual_data.h"

#include <filesystem>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VisualData) {}

std::string VisualData::Name() const {
  return std::filesystem::path(path()).stem().string();
}

}  // namespace flockguard
