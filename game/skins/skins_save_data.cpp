/*
 * Lists the record's three fields for the reflection system, under names given as strings.
 */
#include "game/skins/skins_save_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinsSaveData) {
  type.Field("OpenedIndexes", &SkinsSaveData::OpenedIndexes)
      .Field("NextItemProgress", &SkinsSaveData::NextItemProgress)
      .Field("SelectedIndex", &SkinsSaveData::SelectedIndex);
}

}  // namespace flockguard
